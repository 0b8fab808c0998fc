#pragma once

#include "Controllers/EngineNames.h"
#include "View/UIKit.h"

struct ArtCardEntity;
class CardSlotView;
class DraggableArtCardView;
class InventoryArtCardView;
class MarketArtCardView;

/// The motions of Art Cards. No card leaves the layout that owns it: a pooled copy travels in its place, and goes back
/// to the pool however the animation ends. Positions are world positions.
namespace CardAnimator {

Sequence PopOut(AnyNode node, bool playSound, float overshoot);
Sequence SinkIn(AnyNode node, bool playSound);

// To and from the enlarged card, whose screen must be on the flow window. The small card stays hidden in between.

Sequence RaiseCardFromInventory(InventoryArtCardView* cardView);
Sequence ReturnExpandedCardToInventory();
Sequence RaiseCardFromMarket(MarketArtCardView* marketCardView);
Sequence ReturnExpandedCardToMarket();
Sequence SendExpandedMarketCardToInventory(Vec2 endPosition);

// In a painting creator. These need no game scene.

/// Card `i` sets off for slot `i` after `i * spacing` seconds.
Sequence MoveCards(const std::vector<DraggableArtCardView*>& cardViews, const std::vector<CardSlotView*>& targetSlots,
                   float spacing);
Sequence MoveCard(DraggableArtCardView* cardView, CardSlotView* targetSlot);
Sequence ScaleCard(DraggableArtCardView* cardView, float scale);

/// Flies a copy from the card's own slot, and then reveals the card that is in the target slot by then.
Sequence MoveCardToSlot(DraggableArtCardView* cardView, CardSlotView* targetSlot, AnyNode cardParent, float scale);

// The market's replenishment. These copies stay where they land, until the refreshed row can take their place.

Sequence SlideMarketCard(MarketArtCardView* marketCardView, Vec2 targetPosition);
Sequence DrawMarketCard(MarketArtCardView* slotView, const ArtCardEntity* card, Vec2 startPosition,
                        Vec2 targetPosition);
void ReleaseMarketCardClones();

/// Flies the card to the player's chip. The card turns invisible in this call.
Sequence AITakeCardFromMarket(MarketArtCardView* marketCardView, const PlayerId& playerId);

} // namespace CardAnimator
