/*
 * Pairs each known achievement with whether the user has unlocked it, hands the list to the screen
 * and leads its back button to the director.
 */
#include "View/Scenes/MainMenuScene/Profile/Achievements/AchievementsPresenter.h"

#include "KorvelUtilities/BGEngine/Controllers/Server/User/UserStateController.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/Profile/Achievements/AchievementsScreen.h"

void AchievementsPresenter::BindToScreen(AchievementsScreen* screen) {
    const auto unlocked = user_.unlockedAchievements();
    std::vector<AchievementUIData> items;
    // Goes through all the achievements rather than the unlocked ones, so locked ones are listed
    // too and the order stays that of `Achievements::all()`.
    for (const AchievementModel& achievement : Achievements::all()) {
        items.push_back({achievement.id, std::ranges::find(unlocked, achievement.id) != unlocked.end()});
    }
    screen->SetUp(std::move(items));
    screen->backButtonTapped().Subscribe(screen, [this] { director_.ExitGamesPreviewInteraction(); });
}
