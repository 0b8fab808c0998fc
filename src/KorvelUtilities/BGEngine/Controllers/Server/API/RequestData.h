/*
 * Defines what the client puts into the "data" of its requests. The structs are aggregates without
 * constructors: `ServerAccessPoint` fills them by position in braces, and `Json::ToJson` turns
 * them into a tree by way of `JsonMembers`. The order of the fields is therefore part of the
 * contract with that code, since swapping two strings still compiles but sends each value under
 * the other's key. The order of the lines inside `JsonMembers` has no such effect, as each line
 * names its key. Where two requests carry the same fields, one is an alias of the other.
 */
#pragma once

#include "KorvelUtilities/BGEngine/Controllers/Server/API/APIGameRecords.h"

/// The "data" of each request. Some hold passwords and verification codes: never log one.
namespace KorvelUtilities::Server {

struct EmptyRequestData {
    // Names no members, for requests whose code says everything: init, log-out and the deletion of
    // an account. The parameter names are commented out because nothing uses them.
    static void JsonMembers(auto& /*self*/, auto& /*member*/) {}
};

struct PushTokenRequestData {
    std::string token;

    static void JsonMembers(auto& self, auto& member) { member("token", self.token); }
};

struct JoinableGamesRequestData {
    std::optional<APIMatchmakingConfiguration> configuration;

    static void JsonMembers(auto& self, auto& member) { member("configuration", self.configuration); }
};

// Joins what the separate requests split up: `CreateGameRequestData` has the configuration but no
// state, and `StartGameRequestData` brings the state later. Here both go at once.
struct CreateOrJoinGameRequestData {
    std::string gameId;
    APIMatchmakingConfiguration configuration;
    APIVersionedGameState initialGameState;

    static void JsonMembers(auto& self, auto& member) {
        member("game_id", self.gameId);
        member("configuration", self.configuration);
        member("initial_game_state", self.initialGameState);
    }
};

struct CreateGameRequestData {
    std::string gameId;
    APIMatchmakingConfiguration configuration;

    static void JsonMembers(auto& self, auto& member) {
        member("game_id", self.gameId);
        member("configuration", self.configuration);
    }
};

// Also the data of leaving the waiting room, through the alias below. A field added here would go
// out with that request too.
struct JoinGameRequestData {
    std::string gameId;

    static void JsonMembers(auto& self, auto& member) { member("game_id", self.gameId); }
};

using LeaveMatchmakingRequestData = JoinGameRequestData;

struct StartGameRequestData {
    std::string gameId;
    APIVersionedGameState initialGameState;

    static void JsonMembers(auto& self, auto& member) {
        member("game_id", self.gameId);
        member("initial_game_state", self.initialGameState);
    }
};

struct UpdatePlayerConfigRequestData {
    std::string gameId;
    // A free-form tree, so nothing in this struct checks its shape. The server's record keeps such
    // settings by user id, in `configByPlayer`.
    Json::JsonTree playerConfig;

    static void JsonMembers(auto& self, auto& member) {
        member("game_id", self.gameId);
        member("player_config", self.playerConfig);
    }
};

struct MakeMoveRequestData {
    std::string gameId;
    APIMoveData moveData;

    static void JsonMembers(auto& self, auto& member) {
        member("game_id", self.gameId);
        member("move_data", self.moveData);
    }
};

// Sends one private state without a public one, whereas a move must always hold a public state and
// may hold a private one.
struct UpdatePrivateStateRequestData {
    std::string gameId;
    APIVersionedGameState privateState;

    static void JsonMembers(auto& self, auto& member) {
        member("game_id", self.gameId);
        member("private_state", self.privateState);
    }
};

struct LeaveGameRequestData {
    std::string gameId;
    // What the game adds, not the resulting totals; those come back in
    // `OnlineProgressResponseData`. As a plain tree it accepts any JSON, so its shape is up to the
    // caller.
    Json::JsonTree onlineProgressIncrement;

    static void JsonMembers(auto& self, auto& member) {
        member("game_id", self.gameId);
        member("online_progress_increment", self.onlineProgressIncrement);
    }
};

using CompleteActiveGameRequestData = LeaveGameRequestData;

// `userId` is the player whose time ran out, which need not be the sender. Both fields are
// strings, so only their order keeps them apart when the struct is filled.
struct TimeoutRequestData {
    std::string gameId;
    std::string userId;

    static void JsonMembers(auto& self, auto& member) {
        member("game_id", self.gameId);
        member("user_id", self.userId);
    }
};

// Two ids and two trees, with the profile's id last: mixing up either pair compiles. The progress
// here belongs to the local profile, not to the online totals.
struct RecordPlayedLocalGameRequestData {
    std::string gameId;
    Json::JsonTree gameData;
    Json::JsonTree localProgressIncrement;
    std::string profileId;

    static void JsonMembers(auto& self, auto& member) {
        member("game_id", self.gameId);
        member("game_data", self.gameData);
        member("local_progress_increment", self.localProgressIncrement);
        member("profile_id", self.profileId);
    }
};

struct UserStateRequestData {
    std::string userId;

    static void JsonMembers(auto& self, auto& member) { member("user_id", self.userId); }
};

struct GetUsernamesRequestData {
    std::vector<std::string> userIds;

    static void JsonMembers(auto& self, auto& member) { member("user_ids", self.userIds); }
};

struct UpdateUsernameRequestData {
    std::string username;

    static void JsonMembers(auto& self, auto& member) { member("username", self.username); }
};

struct UpdateUserLanguageRequestData {
    std::string language;

    static void JsonMembers(auto& self, auto& member) { member("language", self.language); }
};

struct ResetLocalProgressRequestData {
    std::string profileId;

    static void JsonMembers(auto& self, auto& member) { member("profile_id", self.profileId); }
};

using GetUserProgressRequestData = ResetLocalProgressRequestData;

// The two lists have the same type but are answered differently: local games come back as raw
// trees, online ones as `APIGameState` records.
struct GetGameStatesRequestData {
    std::vector<std::string> localGameIds;
    std::vector<std::string> onlineGameIds;

    static void JsonMembers(auto& self, auto& member) {
        member("local_game_ids", self.localGameIds);
        member("online_game_ids", self.onlineGameIds);
    }
};

struct UnlockAchievementsRequestData {
    std::vector<std::string> achievementIds;

    static void JsonMembers(auto& self, auto& member) { member("achievement_ids", self.achievementIds); }
};

struct LeaderboardRequestData {
    bool tournament = false;

    static void JsonMembers(auto& self, auto& member) { member("tournament", self.tournament); }
};

struct SendRegisterUserVerificationCodeRequestData {
    std::string email;

    static void JsonMembers(auto& self, auto& member) { member("email", self.email); }
};

using SendResetPasswordVerificationCodeRequestData = SendRegisterUserVerificationCodeRequestData;

// Three strings in a row, filled by position as email, password, code. Keep this order in step
// with `SendRegisterUserRequest`.
struct RegisterUserRequestData {
    std::string email;
    std::string password;
    std::string verificationCode;

    static void JsonMembers(auto& self, auto& member) {
        member("email", self.email);
        member("password", self.password);
        member("verification_code", self.verificationCode);
    }
};

struct LogInRequestData {
    std::string email;
    std::string password;

    static void JsonMembers(auto& self, auto& member) {
        member("email", self.email);
        member("password", self.password);
    }
};

// The old password comes first. Reversed, the request would still compile and go out with the two
// keys exchanged.
struct ChangePasswordRequestData {
    std::string oldPassword;
    std::string newPassword;

    static void JsonMembers(auto& self, auto& member) {
        member("old_password", self.oldPassword);
        member("new_password", self.newPassword);
    }
};

// Holds no password, only the address and the code that confirms it.
struct ResetPasswordRequestData {
    std::string email;
    std::string verificationCode;

    static void JsonMembers(auto& self, auto& member) {
        member("email", self.email);
        member("verification_code", self.verificationCode);
    }
};

} // namespace KorvelUtilities::Server
