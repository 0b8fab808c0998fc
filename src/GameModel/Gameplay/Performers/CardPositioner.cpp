/*
 * Carries out card moves as updates to the state controller, without checking whether the rules
 * allow them.
 */
#include "GameModel/Gameplay/Performers/CardPositioner.h"

#include "GameModel/State/GameStateController/GameStateController.h"

CardPositioner::CardPositioner(GameStateController& gameStateController) : state_(gameStateController) {}

void CardPositioner::MoveCardToPlayerInventory(const PositionData& marketPosition, const PlayerId& playerId) {
    // Fetched before the removal, after which the slot no longer gives access to the card.
    const ArtCardEntity* card = state_.MarketSlotStateForPosition(marketPosition).artCardEntity;
    state_.BatchUpdate([&] {
        state_.RemoveArtCardFromMarket(marketPosition);
        state_.AddArtCardToInventory(card, playerId);
    });
}

void CardPositioner::SlideMarketCardToTheLeft(const PositionData& cardPosition) {
    const MarketSlotState slot = state_.MarketSlotStateForPosition(cardPosition);
    // The card must be in column 1 or further right, as column 0 would give -1. Whatever the
    // target slot held is replaced, so a row is closed up from the gap rightwards.
    const int column = cardPosition.columnIndex.value() - 1;
    const int row = cardPosition.rowIndex.value();
    state_.UpdateMarketCard(slot.artCardEntity, column, row);
    state_.UpdateInspirationTokensOnMarketSlot(slot.inspirationTokens, column, row);
}

void CardPositioner::DrawMarketCard(int rowIndex) {
    const std::vector<const ArtCardEntity*> deck = state_.cardsInDeck();
    // The back of the list is the top of the deck, matching the card that
    // RemoveLastCardFromMarketDeck takes off.
    const ArtCardEntity* drawn = deck.empty() ? nullptr : deck.back();
    state_.BatchUpdate([&] {
        if (drawn != nullptr) {
            state_.RemoveLastCardFromMarketDeck();
        }
        state_.DrawMarketCard(drawn, rowIndex);
    });
}
