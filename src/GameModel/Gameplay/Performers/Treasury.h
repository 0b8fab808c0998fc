#pragma once

#include "GameModel/Domain/Player.h"
#include "GameModel/Domain/PositionData.h"

#include <vector>

class GameEventRegistrar;
class GameStateController;

/// Changes a player's count of Inspiration Tokens and records where they came from or went.
class Treasury {
public:
    Treasury(GameStateController& gameStateController, GameEventRegistrar& gameEventRegistrar);

    void GainInspirationTokens(int amount, const PositionData& fromArtCard, const PlayerId& playerId);

    /// Overspending is logged as an error and goes through.
    void ExpendInspirationTokens(int amount, const std::vector<PositionData>& toArtCards, const PlayerId& playerId);

private:
    GameStateController& state_;
    GameEventRegistrar& events_;
};
