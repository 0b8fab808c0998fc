#pragma once

#include "GameModel/State/GameStateController/GameStateController.h"

/// Tells the solo game, played against the automatic rival, from a game of several players.
class RulesVariant {
public:
    explicit RulesVariant(const GameStateController& gameStateController) : state_(gameStateController) {}

    bool isSoloGame() const { return state_.numberOfPlayers() == 1; }

private:
    const GameStateController& state_;
};
