/*
 * Reads and changes the market and its deck, with changes going through ApplyChanges. A slot's
 * card and tokens can be set separately, and putting a drawn card on the market does not take it
 * off the deck, so a refill needs several calls.
 */
#include "GameModel/State/GameStateController/GameStateController.h"

#include <stdexcept>

namespace {

// Works on a const or a mutable state. Row 0 is the first row and any other index the second; a
// column outside the row throws.
auto& Slot(auto& state, int columnIndex, int rowIndex) {
    return state.marketState.Row(rowIndex).at(static_cast<std::size_t>(columnIndex));
}

auto& Slot(auto& state, const PositionData& position) {
    return Slot(state, position.columnIndex.value(), position.rowIndex.value());
}

} // namespace

std::vector<const ArtCardEntity*> GameStateController::cardsInDeck() const {
    return current().cardsInDeck;
}

std::vector<MarketSlotState> GameStateController::MarketSlotStatesForRow(int rowIndex) const {
    return current().marketState.Row(rowIndex);
}

std::vector<const ArtCardEntity*> GameStateController::ArtCardsInMarketRow(int rowIndex) const {
    std::vector<const ArtCardEntity*> cards;
    for (const MarketSlotState& slot : current().marketState.Row(rowIndex)) {
        // Empty slots stay in as null, so an index in the result is still the column.
        cards.push_back(slot.artCardEntity);
    }
    return cards;
}

MarketSlotState GameStateController::MarketSlotStateForPosition(const PositionData& slotPosition) const {
    return Slot(current(), slotPosition);
}

void GameStateController::RemoveArtCardFromMarket(const PositionData& slotPosition) {
    // Clears the tokens along with the card, so read them before this.
    ApplyChanges([&](GameState& state) { Slot(state, slotPosition) = {}; });
}

void GameStateController::RemoveLastCardFromMarketDeck() {
    ApplyChanges([](GameState& state) {
        // Popping an empty vector is undefined behaviour, so that case becomes an exception.
        if (state.cardsInDeck.empty()) {
            throw std::out_of_range("The deck is empty");
        }
        state.cardsInDeck.pop_back();
    });
}

void GameStateController::UpdateMarketCard(const ArtCardEntity* artCard, int columnIndex, int rowIndex) {
    ApplyChanges([&](GameState& state) { Slot(state, columnIndex, rowIndex).artCardEntity = artCard; });
}

void GameStateController::UpdateInspirationTokensOnMarketSlot(int amount, int columnIndex, int rowIndex) {
    ApplyChanges([&](GameState& state) { Slot(state, columnIndex, rowIndex).inspirationTokens = amount; });
}

void GameStateController::AddTokenToMarketSlot(int columnIndex, int rowIndex) {
    ApplyChanges([&](GameState& state) { ++Slot(state, columnIndex, rowIndex).inspirationTokens; });
}

void GameStateController::AddInspirationTokensToMarketSlots(std::span<const PositionData> slotPositions) {
    // A position listed twice gets two tokens.
    for (const PositionData& position : slotPositions) {
        AddTokenToMarketSlot(position.columnIndex.value(), position.rowIndex.value());
    }
}

void GameStateController::DrawMarketCard(const ArtCardEntity* drawnMarketCard, int rowIndex) {
    // The rightmost slot: column 4 in a market of 5. Its tokens stay as they are.
    UpdateMarketCard(drawnMarketCard, GameConstants::numberOfCardsInMarket - 1, rowIndex);
}
