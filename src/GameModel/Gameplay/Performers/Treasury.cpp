/*
 * Changes a balance by reading it, working out the new count and storing that, and registers the
 * event last, so the state already holds the new count when the event is recorded.
 */
#include "GameModel/Gameplay/Performers/Treasury.h"

#include "GameModel/Domain/Events/GameEventRegistrar.h"
#include "GameModel/State/GameStateController/GameStateController.h"
#include "KorvelUtilities/Logging/KVLog.h"

#include <string>

using KorvelUtilities::Logging::KVLog;

Treasury::Treasury(GameStateController& gameStateController, GameEventRegistrar& gameEventRegistrar)
    : state_(gameStateController), events_(gameEventRegistrar) {}

void Treasury::GainInspirationTokens(int amount, const PositionData& fromArtCard, const PlayerId& playerId) {
    state_.UpdateInspirationTokens(state_.InspirationTokensForPlayer(playerId) + amount, playerId);
    // The round record is overwritten, not summed: gains of 2 and then 1 in one turn leave a
    // record of 1, while the balance rises by 3.
    state_.UpdateTakenInspirationTokensForRound(amount, playerId);
    events_.RegisterEvent(GameEvent::InspirationTokensGained(amount, fromArtCard, playerId));
}

void Treasury::ExpendInspirationTokens(int amount, const std::vector<PositionData>& toArtCards,
                                       const PlayerId& playerId) {
    // Holding 1 and paying 3 gives -2, which is logged and then stored as it is.
    const int remaining = state_.InspirationTokensForPlayer(playerId) - amount;
    if (remaining < 0) {
        KVLog::LogError("ForbiddenAmountOfInspirationTokens",
                        "Forbidden amount of inspiration tokens: " + std::to_string(remaining));
    }
    state_.UpdateInspirationTokens(remaining, playerId);
    events_.RegisterEvent(GameEvent::InspirationTokensExpended(toArtCards, playerId));
}
