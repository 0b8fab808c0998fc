/*
 * Fills a collection cell with one card slot and empties that slot on release, so no card stays
 * behind in a released cell. The slot is null until `Initialize` has run.
 */
#pragma once

#include "KorvelUtilities/UIKit/UIComponents/CollectionView/UICollectionViewCell.h"
#include "View/Scenes/GameScene/Gameplay/ArtCard/CardSlotView.h"

/// The home of one card of the sandbox.
class DraggableCollectionViewCell : public UICollectionViewCell {
public:
    void Initialize() override {
        UICollectionViewCell::Initialize();
        cardSlotView = UIObject::Create<CardSlotView>(this, "Collection Slot", size());
    }

    void Release() override { cardSlotView->RemoveCard(); }

    CardSlotView* cardSlotView = nullptr;
};
