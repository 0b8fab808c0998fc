/*
 * Photographs the top bar of a game and what opens from it: the question before a turn is reset,
 * the banner of the next turn, the menu and the question before leaving. A second tour plays
 * against a headless host on the in-process server, for the clock of an online game and for a
 * notification.
 */
#include "Support/App/GamePlayer.h"
#include "Support/App/MenuPlayer.h"
#include "Support/App/Tour.h"
#include "Support/HeadlessClient.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Hud/HudScreen.h"

TEST_P(NamesTour, TopBarAndInGameMenu) {
    GamePlayer player(app);
    player.OpenLocalGame({GamePlayer::Human(playerName()), GamePlayer::Human("Wolfgang Maximilian"),
                          GamePlayer::Human("Bob \U0001F44D\U0001F3FD"), GamePlayer::Human("Анастасия"),
                          GamePlayer::Human("さくら")});
    // A new size of the window brings a new top bar.
    const auto hud = [] { return GameScreens::hudScreen(); };
    // Gives the turn something to reset.
    player.TakeCard(/*column=*/1);

    app.Tap(hud()->resetTurnButton);
    player.WaitUntilIdle();
    Shoot("game-reset-turn-popup");
    app.PressKey(Key::Escape);
    player.WaitUntilIdle();

    app.Tap(hud()->endTurnButton);
    const Node& banner = app.Get("YourTurnNotificationScreen - View/Title");
    // Waits until the title's upper edge lies within the height of the display, then 0.9 seconds
    // more for the picture.
    ASSERT_TRUE(app.RunUntil([&] { return banner.worldBounds().max().y < app.display.size.height; }));
    app.RunFor(0.9);
    Shoot("game-turn-banner");
    player.WaitUntilIdle();

    app.Tap(hud()->mainMenuButton);
    player.WaitUntilIdle();
    Shoot("game-menu");

    app.Tap("LeaveGameButton");
    player.WaitUntilIdle();
    Shoot("game-abandon-popup");
}

TEST_P(Tour, OnlineClockAndBanner) {
    app.GoOnline();
    MenuPlayer(app).Launch();
    AppDependencies& services = AppDependencies::active();
    HeadlessClient host(app, app.server().line(1));

    GamePlayer(app).Open(services.gameRepository.GameWithId(host.StartGameWith(services)));
    app.Settle();
    Shoot("game-online-clock");

    // The first game is still on the screen, so this second one shows up as a notification.
    host.StartGameWith(services);
    app.RunFor(1);
    ASSERT_TRUE(app.Find("Notification"));
    Shoot("game-notification");
}
