/*
 * Turns a player's move into state changes, followed by an event when a card is taken or a
 * painting completed. The order of the steps matters, because some values have to be read before a
 * later step clears them or moves past them. Trying out cards or backgrounds registers no event
 * here, and ending the turn is handed to the advancer.
 */
#include "GameModel/Gameplay/Performers/UserActionPerformer.h"

#include "GameModel/Domain/Events/GameEventRegistrar.h"
#include "GameModel/Gameplay/Calculators/MarketCalculator.h"
#include "GameModel/Gameplay/Performers/CardPositioner.h"
#include "GameModel/Gameplay/Performers/GameProgressAdvancer.h"
#include "GameModel/Gameplay/Performers/Treasury.h"
#include "GameModel/State/GameStateController/GameStateController.h"

UserActionPerformer::UserActionPerformer(GameStateController& gameStateController,
                                         GameProgressAdvancer& gameProgressAdvancer,
                                         GameEventRegistrar& gameEventRegistrar, Treasury& treasury,
                                         CardPositioner& cardPositioner)
    : state_(gameStateController), advancer_(gameProgressAdvancer), events_(gameEventRegistrar), treasury_(treasury),
      cardPositioner_(cardPositioner) {}

void UserActionPerformer::TakeArtCard(const PositionData& positionData, const PlayerId& playerId) {
    // A copy of the slot, taken before the move leaves a gap there; the card and its token count
    // are both needed afterwards.
    const auto [card, tokensOnCard] = state_.MarketSlotStateForPosition(positionData);
    const std::vector<PositionData> skippedSlots = MarketCalculator::MarketSlotsToPutInspirationTokens(positionData);

    cardPositioner_.MoveCardToPlayerInventory(positionData, playerId);
    state_.UpdateChosenArtCardForRound(card, positionData, playerId);

    // Paid before the card's own tokens are gained, so those cannot cover the price: with 1 held,
    // a price of 2 and 3 on the card, the balance passes through -1, which is logged, and ends at
    // 2.
    treasury_.ExpendInspirationTokens(MarketCalculator::InspirationTokensToExpend(positionData), skippedSlots,
                                      playerId);
    state_.AddInspirationTokensToMarketSlots(skippedSlots);
    // Skipping zero keeps the round's taken tokens absent rather than 0.
    if (tokensOnCard > 0) {
        treasury_.GainInspirationTokens(tokensOnCard, positionData, playerId);
    }

    events_.RegisterEvent(GameEvent::ArtCardTaken(card, positionData, playerId));
}

void UserActionPerformer::CompletePainting(const PaintingCards& artCards, int paintingIndex, const PlayerId& playerId) {
    // Must be read before the painting is completed, since the painting in progress is the first
    // unfinished one and would by then be the next. Throws if no background is set or no painting
    // is left.
    const int background = state_.PaintingInProgress(playerId).backgroundIndex.value();

    state_.RemoveArtCardsFromInventory(artCards, playerId);
    state_.UpdateCompletedPaintingInfoForRound(artCards, background, playerId);
    state_.CompletePaintingInProgress(artCards, paintingIndex, playerId);

    events_.RegisterEvent(GameEvent::PaintingCompleted(artCards, background, playerId));
}

void UserActionPerformer::SetCardsForPaintingInProgress(const ArtCardsPerSlot& artCardsPerSlot, int paintingIndex,
                                                        const PlayerId& playerId) {
    // Applied in order, so a later pair for the same layer wins.
    for (const auto& [slotIndex, card] : artCardsPerSlot) {
        state_.SetCardForPaintingInProgress(card, paintingIndex, slotIndex, playerId);
    }
}

void UserActionPerformer::UpdateBackgroundForPaintingInProgress(int backgroundIndex, int paintingIndex,
                                                                const PlayerId& playerId) {
    state_.SetBackgroundIndexForPaintingInProgress(backgroundIndex, paintingIndex, playerId);
}

void UserActionPerformer::EndTurn(const PlayerId& /*playerId*/) {
    advancer_.AdvanceGame();
}
