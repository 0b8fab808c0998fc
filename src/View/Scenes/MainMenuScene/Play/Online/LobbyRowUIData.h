#pragma once

#include "Controllers/EngineNames.h"

#include <optional>
#include <string>
#include <vector>

enum class OnlineGameStatus {
    /// One of the user's own games that has not started.
    Joined,
    /// A game of other players with a seat to spare.
    Open,
};

/// A waiting game as the lobby and the waiting room show it.
struct LobbyRowUIData {
    /// None for a record that cannot be shown: one without a host, or with more players than a game has seats.
    static std::optional<LobbyRowUIData> From(const APIGameState& record, OnlineGameStatus status,
                                              const UserStateController& user);

    bool isFull() const { return static_cast<int>(players.size()) == numberOfPlayers; }

    std::string gameId;
    std::string hostName;

    /// Display names, in seat order.
    std::vector<std::string> players;

    /// The clock, such as "3+5m".
    std::string gameType;
    std::optional<std::string> privateKey;

    /// How many the game is for.
    int numberOfPlayers = 0;
    OnlineGameStatus gameStatus = OnlineGameStatus::Open;
    bool isUserHost = false;
};
