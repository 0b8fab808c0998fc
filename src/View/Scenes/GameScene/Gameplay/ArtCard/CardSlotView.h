#pragma once

#include "GameModel/Domain/PositionData.h"
#include "View/Scenes/GameScene/Gameplay/ArtCard/DraggableArtCardView.h"

/// A place for one card in a painting creator: a layer of the painting, or a place in the hand.
class CardSlotView : public UIView {
public:
    static constexpr Vec2 defaultSize{142.89, 244.45};

    void Initialize() override;
    void SetUpAsInventorySlot(const PositionData& position) { positionData = position; }

    /// Also shows which layer the slot is.
    void SetUpAsPaintingSlot(const PositionData& position);

    /// Null is ignored. A card that is in the slot already is removed.
    void AddCard(const ArtCardEntity* cardEntity);
    void RemoveCard();
    const ArtCardEntity* cardEntityInSlot() const { return cardView ? cardView->cardEntity() : nullptr; }

    /// Null in an empty slot.
    DraggableArtCardView* cardView = nullptr;
    PositionData positionData;
    Image* backgroundImage = nullptr;
    Image* slotIndicatorImage = nullptr;
};
