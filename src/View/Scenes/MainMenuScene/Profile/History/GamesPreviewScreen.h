/*
 * A list screen that supplies its own cells from the games it was given and reports the one to
 * open.
 */
#pragma once

#include "View/Scenes/MainMenuScene/Profile/History/GameHistory.h"
#include "View/Scenes/MainMenuScene/Profile/ProfileListScreen.h"

/// The user's best or recent games.
class GamesPreviewScreen : public ProfileListScreen {
public:
    // The order is kept as given and sets the numbering: the first game is shown as #1.
    void SetUp(GamesPreviewType type, std::vector<GamePreviewData> gamePreviews);

    /// The game whose arrow was tapped.
    Observable<GamePreviewData> cellTapped() const { return cellTapped_; }

private:
    int NumberOfItemsForCollectionView(UICollectionView* list) override;
    UICollectionViewCell* CellForIndexInCollectionView(UICollectionView* list, int index) override;

    std::vector<GamePreviewData> items_;
    Subject<GamePreviewData> cellTapped_;
};
