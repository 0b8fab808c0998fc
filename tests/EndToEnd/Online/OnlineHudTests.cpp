/*
 * Follows one online game on the in-game display, from the running clock to the Abandon button. A
 * screenless client hosts the game and shows what reaches the opponent.
 */
#include "Support/App/GamePlayer.h"
#include "Support/App/MenuPlayer.h"
#include "Support/HeadlessClient.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Hud/HudScreen.h"
#include "View/Scenes/MainMenuScene/Controls/TimeLeftView.h"

#include <gtest/gtest.h>

TEST(OnlineHud, TheClockRunsUnderThePlayerOnTurnAndAbandoningReachesTheOpponent) {
    TestApp app;
    GamePlayer player(app);
    app.GoOnline();
    MenuPlayer(app).Launch();

    HeadlessClient host(app, app.server().line(1));
    const std::string gameId = host.StartGameWith(AppDependencies::active());
    player.Open(AppDependencies::active().gameRepository.onlineGames().at(gameId));
    app.Settle();

    const PlayerInfoView* chip = GameScreens::PlayerInfoViewForPlayer(player.state().playerOnTurn());
    // Comparing the whole list also proves that no other player's chip shows a clock.
    EXPECT_EQ(app.All<TimeLeftView>(), std::vector{chip->timeLeftView});
    EXPECT_TRUE(app.Shows("23:59"));
    // Sixty seconds take one minute off the hours and minutes shown.
    app.RunFor(60);
    EXPECT_TRUE(app.Shows("23:58"));

    // Read while the game is on screen, for use after it has been left.
    const PlayerId user = player.presentedPlayer();
    app.Tap(GameScreens::hudScreen()->mainMenuButton);
    app.Settle();
    app.Tap("LeaveGameButton");
    app.Settle();
    app.TapText("Abandon");
    app.WaitForScene("mainMenu");
    EXPECT_FALSE(AppDependencies::active().gameRepository.OnlineGameExists(gameId));
    EXPECT_TRUE(host.Game(gameId).controlInfo().HasAbandonedGame(user));
}
