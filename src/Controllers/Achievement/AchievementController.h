#pragma once

#include "Controllers/EngineNames.h"

class GameDependencies;

/// Reports the achievements that a finished game has earned. The user's list changes only with the server's answer.
class AchievementController {
public:
    explicit AchievementController(ServerDependencies& server) : server_(server) {}

    /// `playerId` is the user's seat, and `game` holds the final state.
    void UnlockEndOfGameAchievements(const GameDependencies& game, const PlayerId& playerId);

private:
    ServerDependencies& server_;
};
