/*
 * Pins down how a received game record is classified, how a player's clock runs, how timer
 * settings convert between text and seconds, and how version strings compare. The tests call
 * static functions with literal values and share no state.
 */
#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/ClockTimeCalculator.h"
#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/SyncState.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/User/AppVersion.h"
#include "KorvelUtilities/BGEngine/Model/TimerSetting.h"

#include <gtest/gtest.h>

namespace KorvelUtilities::BGEngine {
namespace {

TEST(SyncStateComparer, ClassifiesARecordByItsVersions) {
    using enum SyncDiffType;
    // A record whose second version has moved on counts as the player's own move if the local
    // version has got that far, and as another device's if not. If just the first version moved,
    // others have played. The expected flag is true where the local version is ahead of the second
    // received one, as {2, 10} is of {2, 9}.
    const struct {
        const char* story;
        OnlineVersions received;
        OnlineVersions lastSeen;
        ProgressVersion local;
        SyncState expected;
    } cases[] = {
        {"nothing new", {{2, 0}, {2, 1}}, {{2, 0}, {2, 1}}, {2, 1}, {ReceivedPreviouslySeenState, false}},
        {"actions under way", {{2, 0}, {2, 1}}, {{2, 0}, {2, 1}}, {2, 3}, {ReceivedPreviouslySeenState, true}},
        {"an action confirmed", {{2, 0}, {2, 9}}, {{2, 0}, {2, 8}}, {2, 10}, {ReceivedOwnMoveConfirmation, true}},
        {"the move confirmed", {{4, 0}, {4, 0}}, {{3, 0}, {3, 1}}, {4, 0}, {ReceivedOwnMoveConfirmation, false}},
        {"an opponent's move", {{2, 0}, {1, 0}}, {{1, 0}, {1, 0}}, {1, 0}, {OtherUsersHaveUpdatedTheGame, false}},
        {"overtaken", {{3, 0}, {2, 0}}, {{2, 0}, {2, 0}}, {3, 0}, {OtherUsersHaveUpdatedTheGame, true}},
        {"played elsewhere", {{3, 0}, {3, 0}}, {{2, 0}, {2, 5}}, {2, 5}, {UserPlayedOnAnotherDevice, false}},
    };
    for (const auto& [story, received, lastSeen, local, expected] : cases) {
        EXPECT_EQ(SyncStateComparer::Compare(received, lastSeen, local), expected) << story;
    }
}

TEST(ClockTimeCalculator, RunsOnlyForTheActivePlayerAndTakesOverrunsFromTheReserve) {
    Server::APIGameState record;
    record.timeStarted = 1000;
    record.clockStates.emplace("ann", {30, 300});
    const auto remaining = [&](bool isActive, double now) {
        const auto clock = ClockTimeCalculator::RemainingTimeForPlayer("ann", isActive, record, now);
        return std::pair(clock.secondsLeft, clock.reserveSecondsLeft);
    };
    EXPECT_EQ(remaining(true, 1010), std::pair(20.0, 300.0));
    record.turnStartTime = 2000;
    // Of the 45 seconds used, 30 come from the turn and 15 from the reserve, leaving 285.
    EXPECT_EQ(remaining(true, 2045), std::pair(0.0, 285.0));
    EXPECT_EQ(remaining(true, 9000), std::pair(0.0, 0.0));
    EXPECT_EQ(remaining(false, 9000), std::pair(30.0, 300.0));
    record.timeEnded = 2005;
    // The end of the game stops the clock, so 2005 - 2000 = 5 seconds are used whatever the
    // current time.
    EXPECT_EQ(remaining(true, 9000), std::pair(25.0, 300.0));
}

TEST(TimerSetting, TravelsAsSecondsAndComesBackInTheFittingUnit) {
    EXPECT_EQ(TimerSetting::Parse("5+15m").ToAPITimerConfiguration().data.ToString(),
              R"({"seconds_per_move":300.0,"total_reserve_seconds":900.0})");
    EXPECT_EQ(
        TimerSetting::FromAPITimerConfiguration(TimerSetting::Parse("48+0h").ToAPITimerConfiguration()).ToString(),
        "48+0h");
    // 7200 seconds stay in minutes, while 9000 become hours: 2.5 and 1.5 are cut to 2 and 1.
    EXPECT_EQ(TimerSetting::FromAPIConfigurationData({7200, 0}).ToString(), "120+0m");
    EXPECT_EQ(TimerSetting::FromAPIConfigurationData({9000, 5400}).ToString(), "2+1h");
    EXPECT_THROW(TimerSetting::Parse("3+m"), std::invalid_argument);
}

TEST(AppVersion, ComparesNumbersFromTheLeft) {
    EXPECT_TRUE(AppVersion::IsLower("1.9", "1.10"));
    EXPECT_TRUE(AppVersion::IsLower("1.2", "1.2.0"));
    EXPECT_FALSE(AppVersion::IsLower("1.2.0", "1.2.0"));
    EXPECT_FALSE(AppVersion::IsLower("2.0", "1.9.9"));
    // Malformed text doesn't count as the higher version, even where its leading 9 alone would
    // beat 1.
    for (const char* malformed : {"", "9.", "9.x", "9.-1", "99999999999.0"}) {
        EXPECT_FALSE(AppVersion::IsLower("1.0", malformed)) << malformed;
    }
}

} // namespace
} // namespace KorvelUtilities::BGEngine
