/*
 * Derives the turn order and the end of the game from the state at the time of the call, storing
 * no results. IsStillPainting is the shared test: the game is over when nobody at the table passes
 * it, and the turn goes to the first player after the current one who does. The market query looks
 * at row 0.
 */
#include "GameModel/Gameplay/Calculators/GameProgressCalculator.h"

#include "GameModel/State/GameStateController/GameStateController.h"

#include <algorithm>
#include <stdexcept>

GameProgressCalculator::GameProgressCalculator(const GameStateController& gameStateController)
    : state_(gameStateController) {}

bool GameProgressCalculator::HasGameReachedEnd() const {
    return std::ranges::none_of(state_.playersInTableOrder(),
                                [this](const PlayerId& player) { return IsStillPainting(player); });
}

PlayerId GameProgressCalculator::CalculateNextPlayer() const {
    std::vector<PlayerId> players = state_.playersInTableOrder();
    const auto onTurn = std::ranges::find(players, state_.playerOnTurn());
    if (onTurn == players.end()) {
        throw std::logic_error("The player on turn is not at the table");
    }
    // Puts the player on turn at index 0, so that a plain scan from index 1 wraps round the table.
    // With seats A, B, C and C on turn the list becomes C, A, B, and A is tried first.
    std::ranges::rotate(players, onTurn);

    const auto next = std::find_if(players.begin() + 1, players.end(),
                                   [this](const PlayerId& player) { return IsStillPainting(player); });
    return next == players.end() ? players.front() : *next;
}

PositionData GameProgressCalculator::CalculatePositionOfEmptyMarketSlotAfterTaking() const {
    const std::vector<MarketSlotState> slots = state_.MarketSlotStatesForRow(0);
    const auto gap = std::ranges::find(slots, nullptr, &MarketSlotState::artCardEntity);
    if (gap == slots.end()) {
        throw std::logic_error("The market has no empty slot");
    }
    // The index in the list serves as the column, so the state must deliver the slots in column
    // order.
    return PositionData::MarketArtCard(static_cast<int>(gap - slots.begin()), 0);
}

ProgressData GameProgressCalculator::CurrentProgressData() const {
    return {state_.playerOnTurn()};
}

bool GameProgressCalculator::IsStillPainting(const PlayerId& playerId) const {
    return !state_.HasAbandonedGame(playerId) && !state_.HasCompletedAllPaintings(playerId);
}
