/*
 * Creates the bundle of one game: empty, around an existing state, or with a new game set up. The
 * entities come first, because they are fixed at construction, and a state follows by way of the
 * state controller.
 */
#include "GameModel/GameDependencies.h"

#include <utility>

GameDependencies::GameDependencies(std::shared_ptr<const GameEntities> entities) : gameEntities(std::move(entities)) {}

std::shared_ptr<GameDependencies> GameDependencies::Create() {
    return std::shared_ptr<GameDependencies>(new GameDependencies(GameEntities::Create()));
}

std::shared_ptr<GameDependencies> GameDependencies::Create(std::shared_ptr<const GameState> gameState) {
    // The state points at cards of its own entities, so the new bundle adopts those instead of
    // creating others at new addresses. `gameState` must not be null.
    std::shared_ptr<GameDependencies> game(new GameDependencies(gameState->entities));
    // Moved only now, after its entities have been read.
    game->InfuseState(std::move(gameState));
    return game;
}

std::shared_ptr<GameDependencies> GameDependencies::CreateAndSetUpNewGame(const std::vector<PlayerId>& playerIds,
                                                                          const ScoringCardPicks& selectedScoringCards,
                                                                          bool isTutorial) {
    // The bundle comes before the state, because the setup needs the entities that it owns.
    std::shared_ptr<GameDependencies> game = Create();
    game->InfuseState(SetupController::CreateGameState(playerIds, selectedScoringCards, game->gameEntities,
                                                       /*chooseRandomScoringCardIfNull=*/true, isTutorial));
    return game;
}

void GameDependencies::InfuseState(std::shared_ptr<const GameState> gameState) {
    gameStateController.UpdateGameState(std::move(gameState));
}

void GameDependencies::InfuseState(GameState gameState) {
    gameStateController.UpdateGameState(std::move(gameState));
}
