#pragma once

#include "GameModel/Domain/Events/GameEvent.h"

class GameStateController;

/// Whose turn comes next, and whether any does.
class GameProgressCalculator {
public:
    explicit GameProgressCalculator(const GameStateController& gameStateController);

    /// Everybody has completed three paintings or has left.
    bool HasGameReachedEnd() const;

    /// The next player round the table who still paints; the player on turn when nobody else does.
    PlayerId CalculateNextPlayer() const;

    /// The leftmost gap in the market. Throws `std::logic_error` when there is none.
    PositionData CalculatePositionOfEmptyMarketSlotAfterTaking() const;

    ProgressData CurrentProgressData() const;

private:
    bool IsStillPainting(const PlayerId& playerId) const;

    const GameStateController& state_;
};
