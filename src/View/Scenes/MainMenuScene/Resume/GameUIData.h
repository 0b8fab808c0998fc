#pragma once

#include "View/UICalculators/PlayerUIInfo.h"

#include <optional>
#include <vector>

/// What every card of the Resume tab shows of its game.
struct GameUIData {
    std::string gameId;
    /// In table order.
    std::vector<PlayerUIInfo> players;
    /// Of all players together.
    int finishedPaintings = 0;
};

struct LocalGameUIData : GameUIData {
    /// An index into `players`; none once the game has ended.
    std::optional<int> playerOnTurn;
};

struct OnlineGameUIData : GameUIData {
    PlayerId thisUserId;
};

/// What an online game's card follows while it is shown.
struct OnlineTurnUIData {
    /// None once the game has ended.
    std::optional<int> playerOnTurn;
    double secondsLeft = 0;
    double reserveSecondsLeft = 0;
    bool hasGameEnded = false;
};
