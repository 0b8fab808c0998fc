#pragma once

#include "KorvelUtilities/UIKit/UIComponents/CollectionView/UICollectionView.h"
#include "KorvelUtilities/UIKit/UIComponents/CollectionView/UICollectionViewSlider.h"
#include "View/Scenes/MainMenuScene/Controls/MainMenuButton.h"
#include "View/Scenes/MainMenuScene/GridCollectionViewLayout.h"
#include "View/Scenes/MainMenuScene/TabDetailScreen.h"

/// A titled, scrolling list on a panel that slides up over the Profile tab. The derived screen supplies the cells.
class ProfileListScreen : public TabDetailScreen, private ICollectionViewDataSource {
public:
    Tween MoveContent(bool moveIn, float duration) override;

    Observable<Unit> backButtonTapped() const { return backButton->tapped(); }

protected:
    void ShowList(std::string title, const GridCollectionViewLayout::Grid& grid);

private:
    void AssembleView() override;
    void CreatePanel();
    void CreateHeader();

    /// The panel and the list, which move together.
    UIElement* page_ = nullptr;
    Image* backgroundImage_ = nullptr;
    UICollectionView* collectionView_ = nullptr;
    UICollectionViewSlider* slider_ = nullptr;
};
