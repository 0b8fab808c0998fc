/*
 * Gathers the achievements to judge, then tests a finished game against them and sends the ids of
 * those newly earned to the server.
 */
#include "Controllers/Achievement/AchievementController.h"

#include "Controllers/Achievement/Achievements.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/ServerDependencies.h"

void AchievementController::StartSyncingAchievements() {
    // Clearing first keeps a repeated call from listing, and so sending, an achievement twice. The
    // pointers lead into a static table and stay valid.
    endOfGameAchievements_.clear();
    for (const auto& achievement : Achievements::all()) {
        endOfGameAchievements_.push_back(&achievement);
    }
}

void AchievementController::UnlockEndOfGameAchievements(const GameDependencies& game, const PlayerId& playerId) {
    const auto unlocked = server_.userStateController.unlockedAchievements();
    std::vector<AchievementId> earned;
    for (const auto* achievement : endOfGameAchievements_) {
        // Unlocked achievements are skipped before their condition is worked out.
        if (std::ranges::count(unlocked, achievement->id) == 0 && achievement->isMet(game, playerId)) {
            earned.push_back(achievement->id);
        }
    }
    UnlockAchievementsOnServer(earned);
}

void AchievementController::UnlockAchievementsOnServer(const std::vector<AchievementId>& achievementsToUnlock) {
    server_.userInfoUpdater.UnlockAchievements(achievementsToUnlock);
}
