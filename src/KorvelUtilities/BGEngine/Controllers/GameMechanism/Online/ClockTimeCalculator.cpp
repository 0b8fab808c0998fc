/*
 * Charges the time spent on the current turn to the player's move time first, and what exceeds it
 * to the reserve.
 */
#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/ClockTimeCalculator.h"

#include "KorvelUtilities/Base/Collections/DictionaryExtensions.h"

namespace KorvelUtilities::BGEngine::ClockTimeCalculator {

double SecondsElapsed(bool isPlayerActive, double timeCurrentTurnStarted, double currentTime,
                      std::optional<double> timeGameEnded) {
    // After the game ends, the end time replaces the current time, so clocks stand still.
    return isPlayerActive ? timeGameEnded.value_or(currentTime) - timeCurrentTurnStarted : 0;
}

Server::APIClockState RemainingTimeForPlayer(const std::string& playerId, bool isPlayerActive,
                                             const Server::APIGameState& record, double currentTime) {
    const auto clock = Base::TryGetValue(record.clockStates, playerId);
    if (!clock) {
        return {};
    }
    const double turnStart = record.turnStartTime.value_or(record.timeStarted.value_or(currentTime));
    const double moveLeft =
        clock->secondsLeft - SecondsElapsed(isPlayerActive, turnStart, currentTime, record.timeEnded);
    // With 10 seconds left, 30 in reserve and 25 elapsed, `moveLeft` is -15 and the overrun 15,
    // which gives 0 and 15.
    const double overrun = std::max(0.0, -moveLeft);
    return {std::max(0.0, moveLeft), std::max(0.0, clock->reserveSecondsLeft - overrun)};
}

} // namespace KorvelUtilities::BGEngine::ClockTimeCalculator
