/*
 * Follows the app from scene to scene, from the intro to the menu, into a game and back, and looks
 * at what could go wrong on the way: dark frames, music, sleep, leftover nodes and the scale of
 * the layout. A route is over once the wanted scene is the only one loaded. Games are started
 * through the director, so no menu screens come in between.
 */
#include "Bundle/Sounds.h"
#include "Platform/Scene/SceneManager.h"
#include "Support/App/MenuTest.h"
#include "Support/Engine/Vec2Matcher.h"
#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/UIUtils/Objects.h"

#include <numeric>

namespace {

class SceneRoute : public MenuTest {
protected:
    /// From 0 for black to 1 for white.
    double Brightness() {
        // A twentieth of the resolution is enough for a mean and keeps a screenshot in every frame
        // affordable.
        const std::vector<std::uint8_t> pixels = app.Screenshot(/*pixelRatio=*/0.05f).pixels;
        const double meanWithAlpha =
            std::accumulate(pixels.begin(), pixels.end(), 0.0) / 255 / static_cast<double>(pixels.size());
        // The mean covers four channels, the fourth being an opaque alpha of 1, so it equals (3b +
        // 1) / 4 for a brightness b. Black gives 0.25 and so 0; 0.625 gives 0.5.
        return (meanWithAlpha * 4 - 1) / 3;
    }

    /// Looks at every frame until that scene is the only one.
    double DarkestFrameOnTheWayTo(std::string_view scene) {
        double darkest = 1;
        EXPECT_TRUE(app.RunUntil([&] {
            darkest = std::min(darkest, Brightness());
            return app.sceneName() == scene && app.engine().scenes().loaded().size() == 1;
        }));
        return darkest;
    }

    void StartGame() {
        director().gameStarter.StartLocalGame({{PlayerType::Human, "Ada"}, {PlayerType::Human, "Bea"}}, {});
    }
};

TEST_F(SceneRoute, NoFrameBetweenTheScenesIsDark) {
    constexpr double dark = 0.2;
    app.Launch();
    app.RunFor(3.5);
    EXPECT_GT(DarkestFrameOnTheWayTo("mainMenu"), dark);
    StartGame();
    EXPECT_GT(DarkestFrameOnTheWayTo("game"), dark);
    GameSceneDirector::active->GoToMainMenuInteraction(MainMenuLocation::Default);
    EXPECT_GT(DarkestFrameOnTheWayTo("mainMenu"), dark);
}

TEST_F(SceneRoute, AGameKeepsTheDisplayAwakeAndLeavingItBringsBackTheMenuAndItsMusic) {
    player.Launch();
    StartGame();
    EXPECT_TRUE(InteractionState::isInteractionForbidden());
    player.WaitForGame();
    EXPECT_FALSE(app.display.isSleepAllowed);

    player.LeaveGame();
    EXPECT_TRUE(app.display.isSleepAllowed);
    // Once for the launch and once for the return.
    EXPECT_EQ(app.audio.CountOf(BundleAssets::Sound::MainMenu::music.path), 2);

    // A second round leaves nothing of the first behind.
    const auto nodesBefore = Node::liveCount();
    player.Resume();
    player.LeaveGame();
    // Both counts are taken in the menu with the same stored game, so any difference is something
    // the second round left behind.
    EXPECT_EQ(Node::liveCount(), nodesBefore);
}

TEST_F(SceneRoute, EverySceneTakesTheScaleOfASizeThatTheWindowTakesUnasked) {
    const auto expectScaledTo = [this](const Ref<UIVarnel>& root, PixelSize size) {
        app.display.ReportWindowSize(size);
        app.RunFrames(2);
        EXPECT_FLOAT_EQ(root->varnelScaler->scaleFactor(), VarnelSettings::preferredScaleFactor());
        EXPECT_THAT(root->node().worldBounds().max(), IsAt(size.width, size.height));
    };
    app.Launch();
    // All the sizes are 16:9, so only the scale changes and not the shape.
    expectScaledTo(Objects::introScene.uiVarnel, {1600, 900});
    player.WaitForMenu();
    expectScaledTo(Objects::mainMenuScene.uiVarnel, {1024, 576});
    StartGame();
    player.WaitForGame();
    expectScaledTo(Objects::gameScene.uiVarnel, {1920, 1080});
}

TEST_F(SceneRoute, AWindowTallerThanWideShowsTheLayoutOfItsLandscapeTwinWholeInItsMiddle) {
    player.Launch();
    StartGame();
    player.WaitForGame();
    app.display.ReportWindowSize({720, 1280});
    app.Settle();

    // The twin of 720 by 1280 is a landscape window fitted to the width: 720 * 720 / 1280 gives a
    // height of 405, and (1280 - 405) / 2 centres it at 437.5.
    const Rect twin{{0, 437.5F}, {720, 405}};
    EXPECT_THAT(Objects::gameScene.uiVarnel->node().worldBounds().origin, IsAt(twin.origin.x, twin.origin.y));
    EXPECT_THAT(Objects::gameScene.uiVarnel->node().worldBounds().max(), IsAt(twin.max().x, twin.max().y));
    EXPECT_FLOAT_EQ(VarnelSettings::orientationAdjustedAspectRatio(), 1280.F / 720);
    for (const char* control : {"EndTurnButton", "MenuButton", "ResetTurnButton"}) {
        const Rect bounds = app.Get(control).worldBounds();
        EXPECT_TRUE(twin.Contains(bounds.origin) && twin.Contains(bounds.max())) << control << " lies outside";
    }
    app.Tap("MenuButton");
    app.Settle();
    EXPECT_TRUE(app.Find("MenuScreen - View"));
}

TEST_F(SceneRoute, AGameLeftWhileItIsStillComingInReturnsToTheResumeTab) {
    player.Launch();
    StartGame();
    // Goes on as soon as the director exists, well before the game has finished coming in.
    ASSERT_TRUE(app.RunUntil([] { return static_cast<bool>(GameSceneDirector::active); }));
    GameSceneDirector::active->GoToMainMenuInteraction(MainMenuLocation::ResumeTab);
    app.RunFor(1);
    player.WaitForMenu();

    EXPECT_TRUE(app.Shows("Local Game"));
    app.Tap("Resume Game");
    player.WaitForGame();
}

} // namespace
