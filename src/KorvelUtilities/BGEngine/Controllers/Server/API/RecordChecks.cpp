// What a record from the server must hold, beyond the right types, for the rest of the app to use it unchecked.

#include "KorvelUtilities/BGEngine/Controllers/Server/API/ResponseData.h"
#include "KorvelUtilities/Json/JsonSerializer.h"

#include <algorithm>

namespace KorvelUtilities::Server {

namespace {

/// Counters and durations get added, incremented and rounded to `int`; within this bound that cannot overflow.
constexpr double maxQuantity = 1e9;
/// Early in 2255, and so within what `Base::DateTime` holds.
constexpr double maxTimestamp = 9e9;
/// Screens make a row for every seat.
constexpr double maxSeats = 64;

void Expect(bool condition, const char* problem) {
    if (!condition) {
        throw Json::JsonException(problem);
    }
}

void ExpectWithin(double min, double max, std::initializer_list<std::optional<double>> numbers, const char* problem) {
    for (const auto& number : numbers) {
        Expect(!number || (*number >= min && *number <= max), problem);
    }
}

} // namespace

void APIPerMoveTimerConfigurationData::OnJsonRead() const {
    ExpectWithin(0, maxQuantity, {secondsPerMove, totalReserveSeconds}, "A timer is out of range");
}

void APITimerConfiguration::OnJsonRead() const {
    Json::FromJson<APIPerMoveTimerConfigurationData>(data);
}

void APIClockState::OnJsonRead() const {
    ExpectWithin(-maxQuantity, maxQuantity, {secondsLeft, reserveSecondsLeft}, "A clock is out of range");
}

void APIMatchmakingConfiguration::OnJsonRead() const {
    ExpectWithin(0, maxSeats, {minNumberOfPlayers, maxNumberOfPlayers}, "A number of players is out of range");
}

void APIVersionedGameState::OnJsonRead() const {
    ExpectWithin(0, maxQuantity, {moveIndex, actionIndex}, "A state's version is out of range");
}

void APIGameState::OnJsonRead() const {
    Expect(!gameId.empty(), "A game has no id");
    Expect(std::ranges::count(playersIds, "") == 0, "A player has no id");
    ExpectWithin(0, maxTimestamp, {timeCreated, timeStarted, timeEnded, turnStartTime},
                 "A game's time is out of range");
}

void APIPlayerProgressData::OnJsonRead() const {
    ExpectWithin(0, maxQuantity, {numberOfFinishedGames, numberOfAbandonedGames, numberOfGamesWon},
                 "A number of games is out of range");
    ExpectWithin(-maxQuantity, maxQuantity, {totalPoints, bestResult}, "A score is out of range");
}

void InitResponseData::OnJsonRead() const {
    Expect(!userId.empty(), "The user has no id");
    ExpectWithin(0, maxTimestamp, {serverTime}, "The server's time is out of range");
}

} // namespace KorvelUtilities::Server
