#pragma once

#include "KorvelUtilities/Base/Collections/OrderedMap.h"
#include "KorvelUtilities/Json/JsonMember.h"
#include "KorvelUtilities/Json/JsonTree.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

/// The records that describe an online game on the wire. Times are Unix seconds on the server's clock.
namespace KorvelUtilities::Server {

enum class APITimerType { PerGame, PerMove };

constexpr auto EnumNames(APITimerType) {
    return std::array{"PerGame", "PerMove"};
}

struct APIPerMoveTimerConfigurationData {
    double secondsPerMove = 0;
    double totalReserveSeconds = 0;

    static void JsonMembers(auto& self, auto& member) {
        member("seconds_per_move", self.secondsPerMove);
        member("total_reserve_seconds", self.totalReserveSeconds);
    }
    void OnJsonRead() const;
};

struct APIPerGameTimerConfigurationData {
    double totalSeconds = 0;
    double incrementSecondsPerMove = 0;

    static void JsonMembers(auto& self, auto& member) {
        member("total_seconds", self.totalSeconds);
        member("increment_seconds_per_move", self.incrementSecondsPerMove);
    }
};

/// A game's clock preset. In one that came from the server, `data` is known to read as per-move data.
struct APITimerConfiguration {
    APITimerType type = APITimerType::PerGame;
    Json::JsonTree data;
    Json::JsonTree customParameters;

    static void JsonMembers(auto& self, auto& member) {
        member("timer_type", self.type, Json::JsonMember::AsNumber);
        member("data", self.data, Json::JsonMember::Required);
        member("custom_parameters", self.customParameters);
    }
    void OnJsonRead() const;
};

/// One player's clock.
struct APIClockState {
    double secondsLeft = 0;
    double reserveSecondsLeft = 0;

    static void JsonMembers(auto& self, auto& member) {
        member("seconds_left", self.secondsLeft);
        member("reserve_seconds_left", self.reserveSecondsLeft);
    }
    void OnJsonRead() const;
};

/// The settings with which an online game is created or looked for.
struct APIMatchmakingConfiguration {
    std::optional<APITimerConfiguration> timer;
    std::optional<int> maxNumberOfPlayers;
    std::optional<int> minNumberOfPlayers;
    std::optional<std::string> previousGameId;
    bool isPrivate = false;
    std::optional<std::string> gameMode;
    /// The code to look for; set only when joining by code.
    std::optional<std::string> privateCode;
    /// Each player's own settings in the waiting room, by user id.
    Base::OrderedMap<std::string, Json::JsonTree> configByPlayer;
    Base::OrderedMap<std::string, Json::JsonTree> customParameters;

    static void JsonMembers(auto& self, auto& member) {
        member("timer", self.timer);
        member("max_players", self.maxNumberOfPlayers);
        member("min_players", self.minNumberOfPlayers);
        member("previous_game_id", self.previousGameId);
        member("private", self.isPrivate);
        member("game_mode", self.gameMode);
        member("private_code", self.privateCode);
        member("config_by_player", self.configByPlayer, Json::JsonMember::NullWhenEmpty);
        member("custom_parameters", self.customParameters, Json::JsonMember::NullWhenEmpty);
    }
    void OnJsonRead() const;
};

/// One game state, in its versioned envelope, with its two-part progress version.
struct APIVersionedGameState {
    Json::JsonTree gameState;
    int moveIndex = 0;
    int actionIndex = 0;

    static void JsonMembers(auto& self, auto& member) {
        member("state", self.gameState);
        member("move_index", self.moveIndex);
        member("action_index", self.actionIndex);
    }
    void OnJsonRead() const;
};

struct APIMoveData {
    APIVersionedGameState publicGameState;
    /// Nothing in a clean-up move.
    std::optional<APIVersionedGameState> privateGameState;

    static void JsonMembers(auto& self, auto& member) {
        member("public_game_state", self.publicGameState);
        member("private_game_state", self.privateGameState);
    }
};

/// The server's record of one online game. Even a started one may lack a state or a clock: refusing it would cost
/// the user every other game of the same answer.
struct APIGameState {
    std::string gameId;
    std::optional<std::string> creator;
    APIMatchmakingConfiguration configuration;
    std::optional<std::string> privateCode;
    double timeCreated = 0;
    std::optional<double> timeStarted;
    std::optional<double> timeEnded;
    std::optional<APIVersionedGameState> publicGameState;
    Base::OrderedMap<std::string, APIVersionedGameState> privateGameStates;
    /// In seat order; the first is the host.
    std::vector<std::string> playersIds;
    std::optional<double> turnStartTime;
    /// Each player's clock as it stood when the current turn began.
    Base::OrderedMap<std::string, APIClockState> clockStates;
    std::vector<std::string> playersLeftGame;

    static void JsonMembers(auto& self, auto& member) {
        member("game_id", self.gameId, Json::JsonMember::Id);
        member("creator", self.creator);
        member("configuration", self.configuration, Json::JsonMember::Required);
        member("private_code", self.privateCode);
        member("time_created", self.timeCreated);
        member("time_started", self.timeStarted);
        member("time_ended", self.timeEnded);
        member("public_game_state", self.publicGameState);
        member("private_game_states", self.privateGameStates, Json::JsonMember::SkipNulls);
        member("player_ids", self.playersIds);
        member("turn_start_time", self.turnStartTime);
        member("clock_states", self.clockStates, Json::JsonMember::SkipNulls);
        member("players_left_game", self.playersLeftGame);
    }
    void OnJsonRead() const;
};

} // namespace KorvelUtilities::Server
