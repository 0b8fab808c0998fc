/*
 * Picks the slot with the smallest straight-line distance to a dropped card's position, and drops
 * that choice if it lies too far away.
 */
#include "View/Scenes/GameScene/Controllers/CardSlotSnapper.h"

#include "View/Scenes/GameScene/Gameplay/ArtCard/CardSlotView.h"
#include "View/UIUtils/UIConstants.h"

#include <cmath>

namespace CardSlotSnapper {

CardSlotView* SnapPositionToPaintingSlot(Vec2 position, std::span<CardSlotView* const> paintingSlots) {
    const auto distanceTo = [position](const CardSlotView* slot) {
        const Vec2 offset = slot->node().worldPosition() - position;
        return std::hypot(offset.x, offset.y);
    };
    const auto nearest = std::ranges::min_element(paintingSlots, {}, distanceTo);
    // An empty span is caught first, before the dereference. World distance is converted to UI
    // units for the comparison, and a slot at exactly maxDistance still counts.
    if (nearest == paintingSlots.end() || distanceTo(*nearest) * UIConstants::worldToUI() > maxDistance) {
        return nullptr;
    }
    return *nearest;
}

} // namespace CardSlotSnapper
