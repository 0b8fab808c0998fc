/*
 * Wraps a hand card as a reusable cell and passes its taps on.
 */
#pragma once

#include "KorvelUtilities/UIKit/UIComponents/CollectionView/UICollectionViewCell.h"
#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryArtCardView.h"

/// One place in the hand.
class InventoryCollectionViewCell : public UICollectionViewCell {
public:
    void Initialize() override {
        UICollectionViewCell::Initialize();
        cardView = UIObject::Create<InventoryArtCardView>(this, "Hand Card", size());
    }

    // Drops the tap subscriptions made for the old index before the cell serves another.
    void Release() override { disposables.Clear(); }

    Observable<Unit> tapped() const { return cardView->tapped(); }
    // A card that is set but inactive counts as empty too.
    bool isSlotEmpty() const { return !cardView->cardEntity() || !cardView->isActive(); }

    InventoryArtCardView* cardView = nullptr;

    /// Lasts until the cell is reused.
    DisposeBag disposables;
};
