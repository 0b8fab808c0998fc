/*
 * Answers the engine's questions about a local game by passing them on: the end of the game and
 * the current state come from the game's own controller, JSON goes through the shared formatter,
 * and progress comes from the collector. The delegate keeps no game of its own, so each call works
 * on the game it is given.
 */
#include "Controllers/GameMechanism/VarnelLocalGameMechanismDelegate.h"

#include "GameModel/GameDependencies.h"
#include "KorvelUtilities/BGEngine/Controllers/Json/GameStateFormatter.h"
#include "KorvelUtilities/BGEngine/Controllers/Progress/ProgressCollector.h"

using KorvelUtilities::Json::JsonTree;

bool VarnelLocalGameMechanismDelegate::HasGameEnded(const GameDependencies& game) const {
    return game.gameStateController.hasGameEnded();
}

JsonTree VarnelLocalGameMechanismDelegate::GameStateJson(const GameDependencies& game) const {
    return gameStateFormatter_.SerializeGameStateToJson(*game.gameStateController.gameState());
}

void VarnelLocalGameMechanismDelegate::LoadJsonIntoGameState(GameDependencies& game,
                                                             const JsonTree& gameStateJson) const {
    // The same game serves as the context for reading the JSON and as the receiver of the
    // resulting state.
    game.InfuseState(gameStateFormatter_.DeserializeGameStateFromJson(gameStateJson, game));
}

APIProgressIncrementData VarnelLocalGameMechanismDelegate::CollectProgressDataForAbandonedGame() const {
    return progressCollector_.CollectProgressIncrementForAbandonedGame();
}

APIProgressIncrementData
VarnelLocalGameMechanismDelegate::CollectProgressDataForCompletedGame(const GameDependencies& game,
                                                                      const PlayerId& playerId) const {
    return progressCollector_.CollectProgressIncrementForCompletedGame(game, playerId);
}
