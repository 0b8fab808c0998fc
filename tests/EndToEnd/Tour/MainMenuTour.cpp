/*
 * Photographs the main menu: its root with two popups, a tab that the menu does not list, the
 * Resume tab, and the moves between intro, menu and game. The popups and the way back to the menu
 * are started on the scene directors directly, the rest mostly through taps and tabs. The pictures
 * of the moves are taken while things are in motion, the popups only once they have settled.
 */
#include "Support/App/MenuPlayer.h"
#include "Support/App/Tour.h"
#include "Support/HeadlessClient.h"
#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/Root/MainMenuTabFactory.h"
#include "View/Scenes/MainMenuScene/Root/RootMainMenuScreen.h"

TEST_P(Tour, RootMenu) {
    MenuPlayer player(app);
    player.Launch();
    Shoot("menu-root");

    MainMenuSceneDirector& director = *MainMenuSceneDirector::active;
    // Escape closes the popup again, which leaves the menu free for the next one.
    const auto shootPopup = [this](const std::string& name) {
        app.Settle();
        Shoot(name);
        app.PressKey(Key::Escape);
        app.Settle();
    };
    director.QuitAppWithConfirmationInteraction();
    shootPopup("menu-quit");
    director.StartLocalGameWithConfirmationInteraction(nullptr);
    shootPopup("menu-game-in-progress");

    // More Games is not listed, so it is shown in the place of another tab, which a new window shape builds again.
    player.OpenTab(MainMenuRootOption::Options);
    const auto showMoreGames = [] {
        const RootMainMenuScreen* root = MainMenuScreens::rootScreen();
        root->Tab(MainMenuRootOption::Options).SetActive(false);
        MainMenuTabFactory::CreateTab(MainMenuRootOption::MoreGames, root->tabsContainer);
    };
    // Run once by hand for the first picture; Shoot gets the same function for the shapes that
    // follow.
    showMoreGames();
    Shoot("menu-more-games", showMoreGames);
}

TEST_P(Tour, ResumeTab) {
    HeadlessClient host(app, app.GoOnline().line(1));
    MenuPlayer player(app);
    player.Launch();
    player.StoreLocalGame({"Ada", "Bartholomew Longname", "Cleo", "Dmitri", "Eve"});
    Shoot("menu-root-with-resume");

    for (const TimerSetting timer : {TimerSettings::t_24h, TimerSettings::t_5_15m, TimerSettings::t_48h}) {
        const std::string gameId = host.CreateGame(HeadlessClient::Configuration(2, /*isPrivate=*/false, timer));
        // The app's own user joins here, and the host waits for that before it starts the game.
        host.Await(AppDependencies::active().lobby.JoinGame(gameId));
        host.StartGame(gameId);
    }
    app.RunFor(20);
    player.OpenTab(MainMenuRootOption::Resume);
    Shoot("menu-resume");
}

TEST_P(Tour, SceneTransitions) {
    // Never settles between pictures: at 0.38 seconds apart, six pictures cover 6 × 0.38 = 2.28
    // seconds of the move.
    const auto film = [this](const std::string& name, double secondsBetweenPictures) {
        for (int picture = 1; picture <= 6; ++picture) {
            app.RunFor(secondsBetweenPictures);
            Shoot(fmt::format("transition-{}-{}", name, picture));
        }
    };
    MenuPlayer player(app);
    app.Launch();
    // Stored before the menu is filmed, so that there is a game to resume further down.
    player.StoreLocalGame({"Ada", "Bea"});
    app.RunFor(5.4);
    film("intro-to-menu", 0.38);
    player.WaitForMenu();

    player.OpenTab(MainMenuRootOption::Resume);
    app.Tap("Resume Game");
    film("menu-to-game", 0.3);
    player.WaitForGame();

    GameSceneDirector::active->GoToMainMenuInteraction(MainMenuLocation::Default);
    film("game-to-menu", 0.28);
}
