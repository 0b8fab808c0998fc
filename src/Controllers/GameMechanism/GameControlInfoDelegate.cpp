#include "Controllers/GameMechanism/GameControlInfoDelegate.h"

#include "GameModel/GameDependencies.h"

PlayerId GameControlInfoDelegate::PlayerOnTurn(const GameDependencies& game) const {
    return game.gameStateController.playerOnTurn();
}

bool GameControlInfoDelegate::HasAbandonedGame(const GameDependencies& game, const PlayerId& playerId) const {
    // The id may come from a server record, and so need not have a seat in the state.
    return std::ranges::count(game.gameStateController.playersAbandonedGame(), playerId) > 0;
}
