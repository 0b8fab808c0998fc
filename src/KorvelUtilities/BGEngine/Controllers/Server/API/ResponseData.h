/*
 * Defines what the client reads from the "data" of answers and pushes. Many names are aliases of a
 * few structs, so an answer to a move and a push about another player's move are the same type and
 * can share code, such as the filter by game in `ServerAccessPoint`. Giving one of those names a
 * struct of its own would break that sharing. The lists that may leave entries out come in two
 * kinds: some report the loss in a `DroppedEntries` member beside them, the others use
 * `DropsBadEntries` and keep no trace in the record.
 */
#pragma once

#include "KorvelUtilities/BGEngine/Controllers/Server/API/APIGameRecords.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/API/APIUserRecords.h"

/// The "data" of each answer and push.
namespace KorvelUtilities::Server {

/// Of an answer that carries nothing the client needs. Whatever its "data" holds is left unread.
struct NullResponseData {};

using LeaveMatchmakingResponseData = NullResponseData;

/// The game's record after the request or the event.
struct GameStateResponseData {
    // Its own check refuses a game with an empty id or an empty player id, so code that compares
    // `gameState.gameId` after reading can count on a real id.
    APIGameState gameState;

    static void JsonMembers(auto& self, auto& member) {
        member("game_state", self.gameState, Json::JsonMember::Required);
    }
};

using CreateOrJoinGameResponseData = GameStateResponseData;
using CreateGameResponseData = GameStateResponseData;
using JoinGameResponseData = GameStateResponseData;
using StartGameResponseData = GameStateResponseData;
using UpdatePlayerConfigResponseData = GameStateResponseData;
using MakeMoveResponseData = GameStateResponseData;
using UpdatePrivateStateResponseData = GameStateResponseData;
using TimeoutResponseData = GameStateResponseData;

using OtherPlayerJoinedGameResponseData = GameStateResponseData;
using OtherPlayerStartedGameResponseData = GameStateResponseData;
using OtherPlayerLeftMatchmakingResponseData = GameStateResponseData;
using OtherPlayerUpdatedConfigResponseData = GameStateResponseData;
using OtherPlayerMadeMoveResponseData = GameStateResponseData;
using OtherPlayerLeftGameResponseData = GameStateResponseData;
using OtherPlayerTimedOutResponseData = GameStateResponseData;

struct OtherPlayerOfferedRematchResponseData {
    // Read from "previous_game_uuid", while a matchmaking configuration uses "previous_game_id"
    // for the field of the same name. The two keys are not interchangeable. When unset, it equals
    // no game id, so the push matches no game's stream.
    std::optional<std::string> previousGameId;

    static void JsonMembers(auto& self, auto& member) { member("previous_game_uuid", self.previousGameId); }
};

// The user's state at the start of a session: identity, versions, running games, totals and local
// profiles. `OnJsonRead` refuses it as a whole if the user's id is empty or the server's time lies
// outside 0 to 9e9, whereas a bad entry in one of the lists costs only that entry.
struct InitResponseData {
    double serverTime = 0;
    std::optional<std::string> latestVersion;
    std::optional<std::string> requiredVersion;
    bool isUserLoggedIn = false;
    std::string userId;
    std::optional<std::string> username;
    std::optional<std::string> email;
    std::optional<std::string> language;
    std::optional<float> rating;
    std::vector<std::string> unlockedAchievements;
    std::optional<APITournamentInfo> activeTournament;
    std::vector<APIGameState> activeOnlineGames;
    APIPlayerProgressData onlineProgress;
    std::vector<APILocalProfileState> localProfiles;
    /// What the three lists above left out: the user may still have those games, achievements and profiles.
    Json::DroppedEntries droppedAchievements;
    // Concerns `activeOnlineGames` only. The top and recent games have a `droppedGames` of their
    // own inside `onlineProgress`, so look at both before treating a game as gone.
    Json::DroppedEntries droppedGames;
    Json::DroppedEntries droppedProfiles;

    static void JsonMembers(auto& self, auto& member) {
        // Marked as required because the range check alone would miss an absent time: the default
        // of 0 lies within the accepted range.
        member("server_time", self.serverTime, Json::JsonMember::Required);
        member("latest_version", self.latestVersion);
        member("required_version", self.requiredVersion);
        member("user_logged_in", self.isUserLoggedIn);
        member("user_id", self.userId, Json::JsonMember::Required);
        member("username", self.username);
        member("email", self.email);
        member("language", self.language);
        member("rating", self.rating);
        member("unlocked_achievements", self.unlockedAchievements, self.droppedAchievements);
        member("active_tournament", self.activeTournament);
        member("active_online_games", self.activeOnlineGames, self.droppedGames);
        member("online_progress", self.onlineProgress, Json::JsonMember::SkipNulls);
        member("local_profiles", self.localProfiles, self.droppedProfiles);
    }
    void OnJsonRead() const;
};

// Has no member for dropped entries, so a shorter list gives no hint that a game was left out.
struct JoinableGamesResponseData {
    std::vector<APIGameState> joinableGames;

    static void JsonMembers(auto& self, auto& member) {
        member("joinable_games", self.joinableGames, Json::JsonMember::DropsBadEntries);
    }
};

// Holds the new totals, not the increment that the request sent. Adding them to the old totals
// would count the earlier games twice.
struct OnlineProgressResponseData {
    APIPlayerProgressData newOnlineProgress;

    static void JsonMembers(auto& self, auto& member) {
        member("new_online_progress", self.newOnlineProgress, Json::JsonMember::SkipNulls);
    }
};

using LeaveGameResponseData = OnlineProgressResponseData;
using CompleteActiveGameResponseData = OnlineProgressResponseData;

// The local counterpart of `OnlineProgressResponseData`, under a key of its own. It answers both a
// recorded game and a reset, so the totals in it can be lower than before.
struct LocalProgressResponseData {
    APIPlayerProgressData newLocalProgress;

    static void JsonMembers(auto& self, auto& member) {
        member("new_local_progress", self.newLocalProgress, Json::JsonMember::SkipNulls);
    }
};

using RecordPlayedLocalGameResponseData = LocalProgressResponseData;
using ResetLocalProgressResponseData = LocalProgressResponseData;

// Answers a lookup of a user as well as a change of name or language, so after a change the caller
// gets the whole user record back.
struct UserInfoResponseData {
    APIUserInfo userInfo;

    static void JsonMembers(auto& self, auto& member) {
        member("user_info", self.userInfo, Json::JsonMember::Required);
    }
};

struct GetUsernamesResponseData {
    /// By user id; empty for a user who has no name.
    Base::OrderedMap<std::string, std::string> usernames;

    static void JsonMembers(auto& self, auto& member) {
        member("usernames", self.usernames, Json::JsonMember::DropsBadEntries);
    }
};

struct GetGameStatesResponseData {
    /// By game id: each finished local game in the form in which it was recorded.
    Base::OrderedMap<std::string, Json::JsonTree> localGameStates;
    // Checked as full records, unlike the local games above, which stay trees. A requested game
    // may be absent from either collection, so match the results by id and not by position.
    std::vector<APIGameState> onlineGameStates;

    static void JsonMembers(auto& self, auto& member) {
        member("local_game_states", self.localGameStates, Json::JsonMember::DropsBadEntries);
        member("online_game_states", self.onlineGameStates, Json::JsonMember::DropsBadEntries);
    }
};

// Check `droppedAchievements` before concluding from a missing id that an achievement is still
// locked.
struct UnlockAchievementsResponseData {
    std::vector<std::string> unlockedAchievements;
    Json::DroppedEntries droppedAchievements;

    static void JsonMembers(auto& self, auto& member) {
        member("unlocked_achievements", self.unlockedAchievements, self.droppedAchievements);
    }
};

// The answer to registering and to logging in. The token counts as a credential, and `Header` has
// a field that carries one with later messages.
struct LoginTokenResponseData {
    std::string loginToken;

    static void JsonMembers(auto& self, auto& member) {
        member("login_token", self.loginToken, Json::JsonMember::Required);
    }
};

using RegisterUserResponseData = LoginTokenResponseData;
using LogInResponseData = LoginTokenResponseData;

// Combines the online totals with those of the one profile named in the request. The rating is a
// plain number here, so a missing one reads as 0, whereas `InitResponseData` can tell the two
// apart.
struct GetUserProgressResponseData {
    float rating = 0;
    std::vector<std::string> unlockedAchievements;
    APIPlayerProgressData onlineProgress;
    APIPlayerProgressData localProgress;

    static void JsonMembers(auto& self, auto& member) {
        member("rating", self.rating);
        member("unlocked_achievements", self.unlockedAchievements, Json::JsonMember::DropsBadEntries);
        member("online_progress", self.onlineProgress, Json::JsonMember::SkipNulls);
        member("local_progress", self.localProgress, Json::JsonMember::SkipNulls);
    }
};

struct LeaderboardResponseData {
    std::vector<APILeaderboardPlayerData> players;

    static void JsonMembers(auto& self, auto& member) {
        member("players", self.players, Json::JsonMember::DropsBadEntries);
    }
};

} // namespace KorvelUtilities::Server
