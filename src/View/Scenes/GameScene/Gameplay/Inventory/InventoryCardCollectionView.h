#pragma once

#include "KorvelUtilities/UIKit/UIComponents/CollectionView/UICollectionView.h"
#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryCollectionViewCell.h"

class SimpleCardCollectionView;

/// The cards of a hand. It has room for as many as a player may hold.
class InventoryCardCollectionView : public UIView, private ICollectionViewDataSource {
public:
    using Cards = std::vector<const ArtCardEntity*>;

    void Initialize() override;
    void SetUp(Cards items);

    /// Leaves the row scrolled as it is.
    void UpdateInventory(Cards items);
    void EnableScroll(bool enable);

    /// Fades card `index` of the new hand in. It shows the tokens until they are reset.
    void InsertCard(int index, Cards items, std::optional<int> inspirationTokens);
    void ResetInspirationTokensForLastInsertedCard() { inspirationTokensForLastInsertedItem_.reset(); }

    Tween DisplayCollection();
    Tween HideCollection();

    // Null where there is no such card.
    InventoryCollectionViewCell* CellAtIndex(int index) const;
    InventoryCollectionViewCell* LastItemInCollection() const;
    InventoryCollectionViewCell* CellForCardEntity(const ArtCardEntity* cardEntity) const;

    const Cards& items() const { return items_; }
    Vec2 cellSize() const;
    Vec2 PositionForCardAfterAdding(int onIndex) const;
    Observable<int> cellTapped() const { return cellTapped_; }

private:
    int NumberOfItemsForCollectionView(UICollectionView* collectionView) override;
    UICollectionViewCell* CellForIndexInCollectionView(UICollectionView* collectionView, int index) override;

    SimpleCardCollectionView* collectionView_ = nullptr;
    Cards items_;
    std::optional<int> indexOfLastInsertedItem_;
    std::optional<int> inspirationTokensForLastInsertedItem_;
    Subject<int> cellTapped_;
};
