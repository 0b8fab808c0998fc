/*
 * Checks what the main menu tells the user about events from elsewhere: banners for other online
 * games, the alert after a sign-in on another device, and notices about the app's version. Bea's
 * screenless client supplies the events, starting games, playing turns or logging in to the
 * account that the app registered. The tests place an event in a given scene or second, then check
 * that its message appears when it should and does not come back.
 */
#include "Support/App/MenuTest.h"
#include "Support/HeadlessClient.h"
#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/MainMenuScene/Controls/PaintingCreatorStandView.h"
#include "View/Scenes/MainMenuScene/Root/RootMainMenuScreen.h"

namespace {

constexpr std::string_view banner = "NotificationScreen - View";

class MenuAlerts : public MenuTest {
protected:
    std::string BeaStartsGameWithTheApp() {
        const std::string gameId = bea.CreateGame(HeadlessClient::Configuration(2));
        // Bea's client does the waiting, but the join is made by the app's own lobby, so the app
        // is the second player.
        bea.Await(services().lobby.JoinGame(gameId));
        bea.StartGame(gameId);
        app.Settle();
        return gameId;
    }

    void RegisterAdaOnTheApp() {
        UserAuthenticator& auth = services().server.auth;
        bea.Await(auth.SendRegistrationVerificationCode("ada@example.org"));
        bea.Await(auth.Register("ada@example.org", "a password", server.SecretInLastMail()));
    }

    void AdaSignsInOnBeasDevice() { bea.Await(bea.app().server.auth.LogIn("ada@example.org", "a password")); }

    /// The name of the newest scene when the app learns that it was signed out.
    std::string SceneWhenSignedOut() {
        std::optional<std::string> scene;
        DisposeBag watching;
        services().server.auth.anotherDeviceActive().Subscribe(watching, [&] { scene = app.sceneName(); });
        AdaSignsInOnBeasDevice();
        EXPECT_TRUE(app.RunUntil([&] { return scene.has_value(); })) << "The app was not signed out";
        return scene.value_or("");
    }

    void Acknowledge(std::string_view title) {
        ASSERT_TRUE(app.RunUntil([&] { return app.Shows(title); }));
        app.Settle();
        player.Tap(Texts::UI::Button::ok);
    }

    InProcessServer& server = app.GoOnline();
    HeadlessClient bea{app, server.line(1)};
};

TEST_F(MenuAlerts, ANewBannerReplacesTheOldOneHasItsOwnTimeAndOpensItsGame) {
    player.Launch();
    BeaStartsGameWithTheApp();
    EXPECT_TRUE(app.Shows("Another game has started"));
    app.RunFor(3);

    const std::string second = BeaStartsGameWithTheApp();
    app.RunFor(2.5);
    // The first banner would be 5.5 seconds old by now and the second is 2.5. Had the first one's
    // time closed its successor, none would be left; had it not been replaced, there would be two.
    ASSERT_EQ(app.FindAll(banner).size(), 1u);
    app.Tap("NotificationScreen - View/ActionButton");
    player.WaitForGame();
    EXPECT_EQ(GameSceneDirector::active->game().id(), second);
}

TEST_F(MenuAlerts, ABannerOutlivesANewShapeWithTheRestOfItsTimeAndOpensItsGame) {
    player.Launch();
    BeaStartsGameWithTheApp();
    app.RunFor(2);
    app.display.ReportWindowSize({2000, 800});
    app.Settle();
    EXPECT_TRUE(app.Shows("Another game has started"));
    // With the 2 seconds before the resize this makes 5.2, enough for the banner to go. Had the
    // resize restarted its time, it would be only 3.2 seconds old and still on show.
    app.RunFor(3.2);
    EXPECT_FALSE(app.Find(banner));

    const std::string second = BeaStartsGameWithTheApp();
    app.display.ReportWindowSize({1280, 720});
    app.Settle();
    app.Tap("NotificationScreen - View/ActionButton");
    player.WaitForGame();
    EXPECT_EQ(GameSceneDirector::active->game().id(), second);
}

TEST_F(MenuAlerts, ATurnIsAnnouncedAndABannerWhoseGameIsGoneOnlyCloses) {
    player.Launch();
    std::string gameId = BeaStartsGameWithTheApp();
    // Either side may be first to move, so games are started until Bea has the turn in one. Her
    // move can then hand the turn to the app.
    while (!bea.IsOnTurn(gameId)) {
        gameId = BeaStartsGameWithTheApp();
    }
    app.RunFor(6);
    EXPECT_FALSE(app.Find(banner));

    bea.PlayTurn(gameId);
    app.RunFor(1);
    EXPECT_TRUE(app.Shows("It's your turn in another game"));
    // The app's side abandons the game while its banner is still up, so the button has no game
    // left to open.
    bea.Await(services().gameRepository.onlineGames().at(gameId)->mechanism().AbandonGame());
    app.Tap("NotificationScreen - View/ActionButton");
    app.Settle();
    EXPECT_FALSE(app.Find(banner));
    EXPECT_EQ(app.sceneName(), "mainMenu");
}

TEST_F(MenuAlerts, ASignInElsewhereClosesEveryScreenAndBringsTheOptionsBack) {
    player.Launch();
    RegisterAdaOnTheApp();
    // Opens one screen over the root and a second over that, so the sign-out has a stack to clear
    // down to a single screen.
    app.Tap(MainMenuScreens::rootScreen()->paintingCreatorStandView);
    app.Settle();
    director().PushSelectScoringCardScreenInteraction(std::nullopt, [](const auto&) {});
    app.Settle();

    AdaSignsInOnBeasDevice();
    Acknowledge("Another device");
    EXPECT_EQ(director().flowWindow->navigationController->navigationStack().size(), 1u);
    player.OpenTab(MainMenuRootOption::Options);
}

TEST_F(MenuAlerts, ASignInElsewhereDuringTheIntroIsToldOnceWhenTheMenuOpens) {
    player.Launch();
    RegisterAdaOnTheApp();
    app.Relaunch();
    ASSERT_EQ(SceneWhenSignedOut(), "intro");

    player.WaitForMenu();
    Acknowledge("Another device");
    // Changing the language must not bring an alert that was already acknowledged back.
    director().ChangeLanguage({"English", "en-us"}, false, {});
    app.RunFor(5);
    EXPECT_FALSE(app.Shows("Another device"));
}

TEST_F(MenuAlerts, ASignInElsewhereOnTheWayIntoAGameIsToldBackInTheMenu) {
    player.Launch();
    RegisterAdaOnTheApp();
    player.StoreLocalGame({"Ada", "Bea"});
    player.Relaunch();
    player.OpenTab(MainMenuRootOption::Resume);
    app.Tap("Resume Game");
    ASSERT_EQ(SceneWhenSignedOut(), "mainMenu");
    // Together with the scene name this shows that the sign-out fell between the tap on Resume and
    // the start of the game. The alert has to wait until the user is back.
    ASSERT_FALSE(GameSceneDirector::active);

    player.WaitForGame();
    player.LeaveGame();
    Acknowledge("Another device");
}

TEST_F(MenuAlerts, ASignInElsewhereDuringAGameLeavesItForTheMenusAlert) {
    player.Launch();
    RegisterAdaOnTheApp();
    player.StoreLocalGame({"Ada", "Bea"});
    player.Relaunch();
    player.Resume();
    ASSERT_EQ(SceneWhenSignedOut(), "game");

    // Nobody leaves the game by hand here; the sign-out itself must bring the menu.
    player.WaitForMenu();
    Acknowledge("Another device");
}

TEST_F(MenuAlerts, AnOutdatedAppIsToldSoOnceARun) {
    server.DemandVersion("9.0.0");
    player.Launch();
    Acknowledge("Update required");

    director().ChangeLanguage({"English", "en-us"}, false, {});
    app.RunFor(10);
    EXPECT_FALSE(app.Shows("Update required"));
}

TEST_F(MenuAlerts, AnAppThatWillSoonBeOutdatedIsWarned) {
    server.AnnounceRequiredVersion("9.0.0");
    player.Launch();
    Acknowledge("Update app");
    // Unlike a demanded version, an announced one is only a warning, and the menu stays usable
    // after it.
    player.OpenTab(MainMenuRootOption::Play);
}

} // namespace
