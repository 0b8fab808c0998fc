/*
 * Tells whether a player's hand has reached the limit, from the state as it is now; exactly
 * maxCardsInHand cards already count as full.
 */
#pragma once

#include "GameModel/State/GameStateController/GameStateController.h"

class PlayerInfoCalculator {
public:
    explicit PlayerInfoCalculator(const GameStateController& gameStateController) : state_(gameStateController) {}

    bool HasFullInventory(const PlayerId& playerId) const {
        return std::ssize(state_.ArtCardsForPlayer(playerId)) >= GameConstants::maxCardsInHand;
    }

private:
    const GameStateController& state_;
};
