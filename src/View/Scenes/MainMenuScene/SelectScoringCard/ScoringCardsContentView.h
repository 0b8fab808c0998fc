#pragma once

#include "GameModel/Domain/CardId.h"
#include "KorvelUtilities/UIKit/UIComponents/CollectionView/UICollectionViewSlider.h"
#include "View/UIKit.h"

/// The scrolling grid of the Scoring Card picker: the random card, and then every other.
class ScoringCardsContentView : public UIView, private ICollectionViewDataSource {
public:
    /// None is the random card.
    using Choice = std::optional<ScoringCardId>;

    void Initialize() override;
    void SetUp(const Choice& presentChoice);

    Observable<Choice> cellTapped() const { return cellTapped_; }

    UICollectionView* collectionView = nullptr;

private:
    int NumberOfItemsForCollectionView(UICollectionView* list) override;
    UICollectionViewCell* CellForIndexInCollectionView(UICollectionView* list, int index) override;

    UICollectionViewSlider* slider_ = nullptr;
    Choice presentChoice_;
    Subject<Choice> cellTapped_;
};
