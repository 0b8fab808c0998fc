/*
 * Loads a state into a private set of game rules and runs the caller's action on it.
 */
#include "Controllers/AI/AIUtils.h"

#include "GameModel/GameDependencies.h"

AIUtils::AIUtils() : tryoutDependencies_(GameDependencies::Create()) {}

void AIUtils::TryOut(std::shared_ptr<const GameState> gameState, const std::function<void(GameDependencies&)>& action) {
    tryoutDependencies_->InfuseState(std::move(gameState));
    action(*tryoutDependencies_);
}
