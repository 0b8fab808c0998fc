/*
 * Describes a user, a player's totals, a local profile, a tournament and a leaderboard row as
 * plain structs, and ties their fields to JSON keys. Each struct lists its members once in a
 * static `JsonMembers` template; `self` and `member` are deduced, so the same list accepts a const
 * record or a mutable one. A new field needs a line there as well, or it stays off the wire.
 * Records nest through these lists: a local profile holds a progress record, which in turn holds
 * top games. The progress record alone adds a check of its values, `OnJsonRead`.
 */
#pragma once

#include "KorvelUtilities/Json/DroppedEntries.h"
#include "KorvelUtilities/Json/JsonMember.h"
#include "KorvelUtilities/Json/JsonTree.h"

#include <optional>
#include <string>
#include <vector>

/// The records that describe users and their progress on the wire.
namespace KorvelUtilities::Server {

struct APIUserInfo {
    std::string userId;
    std::optional<std::string> language;
    std::optional<std::string> username;
    std::optional<std::string> email;
    std::optional<float> rating;

    static void JsonMembers(auto& self, auto& member) {
        member("user_id", self.userId, Json::JsonMember::Required);
        member("language", self.language);
        member("username", self.username);
        member("email", self.email);
        member("rating", self.rating);
    }
};

struct APITopGameInfo {
    std::string gameId;
    int score = 0;

    static void JsonMembers(auto& self, auto& member) {
        member("game_id", self.gameId, Json::JsonMember::Id);
        member("score", self.score);
    }
};

/// A player's totals, online or of one local profile.
struct APIPlayerProgressData {
    int numberOfFinishedGames = 0;
    int numberOfAbandonedGames = 0;
    int numberOfGamesWon = 0;
    // May be negative, unlike the three counters above: `OnJsonRead` accepts a total of -5 but
    // throws for -1 games won.
    int totalPoints = 0;
    float bestResult = 0;
    std::vector<APITopGameInfo> topGamesInfo;
    std::vector<std::string> recentGameIds;
    /// The game's own counters.
    Json::JsonTree customProgress;
    /// The top or recent games that the lists left out: they may still be this player's.
    Json::DroppedEntries droppedGames;

    static void JsonMembers(auto& self, auto& member) {
        member("number_of_finished_games", self.numberOfFinishedGames);
        member("number_of_abandoned_games", self.numberOfAbandonedGames);
        member("number_of_games_won", self.numberOfGamesWon);
        member("total_points", self.totalPoints);
        member("best_result", self.bestResult);
        member("top_games_info", self.topGamesInfo, self.droppedGames);
        member("recent_game_ids", self.recentGameIds, self.droppedGames);
        member("custom_progress", self.customProgress);
    }
    // Throws `JsonException` when a counter lies outside 0 to 1e9, or a score outside -1e9 to 1e9.
    // The bound leaves room for arithmetic in `int`: two counters at the limit add up to
    // 2,000,000,000, still below the 2,147,483,647 that a 32-bit `int` holds.
    void OnJsonRead() const;
};

/// What one game adds to the totals.
struct APIProgressIncrementData {
    bool wasAbandoned = false;
    bool wasFinished = false;
    // Unset is a third state beside true and false, so test for a value before reading it.
    std::optional<bool> hasWon;
    std::optional<int> points;
    Json::JsonTree customData;

    static void JsonMembers(auto& self, auto& member) {
        member("was_abandoned", self.wasAbandoned);
        member("was_finished", self.wasFinished);
        member("has_won", self.hasWon);
        member("points", self.points);
        member("custom_data", self.customData);
    }
};

struct APILocalProfileState {
    std::string profileId;
    std::optional<std::string> profileName;
    APIPlayerProgressData progress;

    static void JsonMembers(auto& self, auto& member) {
        member("profile_id", self.profileId, Json::JsonMember::Id);
        member("profile_name", self.profileName);
        member("progress", self.progress, Json::JsonMember::SkipNulls);
    }
};

struct APITournamentInfo {
    std::string name;
    double startTime = 0;
    double endTime = 0;

    static void JsonMembers(auto& self, auto& member) {
        member("name", self.name);
        member("start_time", self.startTime);
        member("end_time", self.endTime);
    }
};

struct APILeaderboardPlayerData {
    int rank = 0;
    std::string userId;
    // Not optional, unlike the rating in `APIUserInfo`: a rating that was never filled in looks
    // the same as a real 0.
    float rating = 0;
    std::string username;

    static void JsonMembers(auto& self, auto& member) {
        member("rank", self.rank);
        member("user_id", self.userId);
        member("rating", self.rating);
        member("username", self.username);
    }
};

} // namespace KorvelUtilities::Server
