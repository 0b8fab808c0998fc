#pragma once

#include "Controllers/EngineNames.h"

#include <string>
#include <vector>

class GameDependencies;
struct AchievementModel;

/// Reports the achievements that a finished game has earned. The user's list changes only with the server's answer.
class AchievementController {
public:
    explicit AchievementController(ServerDependencies& server) : server_(server) {}

    /// Until this is called, no game earns anything.
    void StartSyncingAchievements();

    /// `playerId` is the user's seat, and `game` holds the final state.
    void UnlockEndOfGameAchievements(const GameDependencies& game, const PlayerId& playerId);
    void UnlockAchievementsOnServer(const std::vector<std::string>& achievementsToUnlock);

private:
    ServerDependencies& server_;
    std::vector<const AchievementModel*> endOfGameAchievements_;
};
