#pragma once

#include "View/Scenes/GameScene/Gameplay/ArtCard/ArtCardView.h"

#include <span>

class CardSlotView;

/// Decides where a card lands when it is let go.
namespace CardSlotSnapper {

/// In UI units.
inline constexpr float maxDistance = ArtCardView::defaultSize.x;

/// The slot nearest to a world position, or null if none is within reach.
CardSlotView* SnapPositionToPaintingSlot(Vec2 position, std::span<CardSlotView* const> paintingSlots);

} // namespace CardSlotSnapper
