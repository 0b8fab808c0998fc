/*
 * Replaces the game's state as a whole: a change is made on a private copy, which is then swapped
 * in and announced. Changes pass through ApplyChanges into BatchUpdate, which joins the open batch
 * or opens one, runs the change and commits it. Queries go through current() to the installed
 * state, so changes in an open batch stay unseen until the commit.
 */
#include "GameModel/State/GameStateController/GameStateController.h"

#include <stdexcept>
#include <utility>

Platform::Observable<Platform::Unit> GameStateController::gameStateUpdated() const {
    return gameStateUpdated_;
}

void GameStateController::UpdateGameState(std::shared_ptr<const GameState> newState) {
    // The new state is in place before the notification, so listeners that query it read the new
    // values.
    gameState_ = std::move(newState);
    gameStateUpdated_.OnNext();
}

void GameStateController::UpdateGameState(GameState newState) {
    UpdateGameState(std::make_shared<const GameState>(std::move(newState)));
}

void GameStateController::BatchUpdate(const std::function<void()>& performUpdates) {
    // A nested call leaves the commit and the clean-up to the outermost one, so three calls inside
    // a batch still give one notification.
    if (isBatchUpdating()) {
        performUpdates();
        return;
    }

    PrepareBatch();
    try {
        performUpdates();
    } catch (...) {
        batchState_.reset();
        throw;
    }
    CommitBatch();
}

void GameStateController::PrepareBatch() {
    batchState_ = std::make_shared<GameState>(current());
}

void GameStateController::CommitBatch() {
    if (!isBatchUpdating()) {
        throw std::logic_error("No batch has been prepared");
    }
    // The batch is closed before anybody is told, so a listener may throw or make changes of its own.
    UpdateGameState(std::exchange(batchState_, nullptr));
}

ActiveScoringCards GameStateController::activeScoringCards() const {
    return current().activeScoringCards;
}

const ScoringCardEntity* GameStateController::ScoringCardForBadge(PointsBadgeType badgeType) const {
    return current().activeScoringCards.at(badgeType);
}

void GameStateController::UpdateScoringCardForBadgeType(const ScoringCardEntity* scoringCard,
                                                        PointsBadgeType badgeType) {
    ApplyChanges([&](GameState& state) { state.activeScoringCards.at(badgeType) = scoringCard; });
}

const GameState& GameStateController::current() const {
    if (!gameState_) {
        throw std::logic_error("No game state has been installed");
    }
    return *gameState_;
}

const PlayerState& GameStateController::Player(const PlayerId& playerId) const {
    return current().playerStates.at(playerId);
}
