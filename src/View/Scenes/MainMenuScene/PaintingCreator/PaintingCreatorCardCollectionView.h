/*
 * Declares the card row, which owns the scrolling list and its slider and answers the list's
 * questions itself. The data source is a private base, so other code fills the row through SetUp.
 */
#pragma once

#include "GameModel/Domain/ArtCard/ArtCardEntity.h"
#include "KorvelUtilities/UIKit/UIComponents/CollectionView/UICollectionViewSlider.h"
#include "View/UIKit.h"

class CardSlotView;

/// The sandbox's scrolling row of Art Cards.
class PaintingCreatorCardCollectionView : public UIView, private ICollectionViewDataSource {
public:
    void Initialize() override;
    void SetUp(std::vector<const ArtCardEntity*> items);

    /// In the order of the cards.
    std::vector<CardSlotView*> AllCardSlotViews() const;

    UICollectionView* collectionView = nullptr;

private:
    int NumberOfItemsForCollectionView(UICollectionView* list) override;
    UICollectionViewCell* CellForIndexInCollectionView(UICollectionView* list, int index) override;

    UICollectionViewSlider* slider_ = nullptr;
    // Borrowed pointers: the cards have to outlive their use here.
    std::vector<const ArtCardEntity*> items_;
};
