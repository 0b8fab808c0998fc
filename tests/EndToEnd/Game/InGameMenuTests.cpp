/*
 * Checks the menu over a running game: how the back key opens and closes it, and what leaving or
 * abandoning does to the stored game. The fixture opens a local game for two people before each
 * test and keeps a pointer to it, so that its state can still be asked for once the game scene is
 * gone. Most steps wait until the player is idle; the tests about hurried input and about leaving
 * the scene deliberately do not. The tutorial and the turn banner build their own app, because
 * they need another kind of game.
 */
#include "Support/App/GamePlayer.h"
#include "Support/App/TutorialPlayer.h"
#include "View/Scenes/GameScene/ExpandedMarketCard/ExpandedMarketCardScreen.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Hud/HudScreen.h"
#include "View/Scenes/GameScene/Hud/PlayerInfoView.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class InGameMenu : public testing::Test {
protected:
    void SetUp() override { game = player.OpenLocalGame({GamePlayer::Human("Ann"), GamePlayer::Human("Bob")}); }

    void OpenMenu() {
        app.Tap(GameScreens::hudScreen()->mainMenuButton);
        player.WaitUntilIdle();
    }

    void Tap(std::string_view path) {
        app.Tap(path);
        player.WaitUntilIdle();
    }

    void PressEscape() {
        app.PressKey(Key::Escape);
        player.WaitUntilIdle();
    }

    // Asks the repository rather than the screen, so it also works from the main menu.
    static bool hasLocalGame() { return !AppDependencies::active().gameRepository.localGames().empty(); }

    TestApp app;
    GamePlayer player{app};
    std::shared_ptr<LocalGame> game;
};

TEST_F(InGameMenu, TheBackKeyClosesTheConfirmationAndThenTheMenu) {
    OpenMenu();
    Tap("LeaveGameButton");
    EXPECT_TRUE(app.Shows("Cancel"));

    // Each press takes away one layer only: first the confirmation, then the menu below it.
    // Neither counts as agreeing to leave, so the game is still stored at the end.
    PressEscape();
    EXPECT_FALSE(app.Shows("Cancel"));
    EXPECT_TRUE(app.Shows("Resume"));

    PressEscape();
    EXPECT_FALSE(app.Shows("Resume"));
    EXPECT_TRUE(hasLocalGame());
}

TEST_F(InGameMenu, TheBackKeyOverAnEnlargedCardOpensItAboveTheCard) {
    player.OpenMarketCard(/*column=*/1);
    // The enlarged card does not use up the key. The menu opens above it, and the second press
    // closes the menu alone.
    PressEscape();
    EXPECT_TRUE(app.Shows("Resume"));

    PressEscape();
    EXPECT_FALSE(app.Shows("Resume"));
    EXPECT_NE(GameScreens::expandedMarketCardScreen(), nullptr);
}

TEST_F(InGameMenu, TheBackKeyOverAScreenThatDoesNotTakeItOpensTheMenuAboveIt) {
    // Each entry pairs the path of a screen with the way to open it from the board. The loop
    // closes the screen at its end, so the next entry starts from the board again.
    const std::pair<const char*, std::function<void()>> screens[] = {
        {"ScoringCardsScreen - View", [this] { app.Tap("ScoringCardView"); }},
        {"OpponentPreviewScreen - View",
         [this] { app.Tap(GameScreens::PlayerInfoViewForPlayer(player.state().playersInTableOrder().at(1))); }},
    };
    for (const auto& [screen, open] : screens) {
        open();
        player.WaitUntilIdle();
        ASSERT_NE(app.Find(screen), nullptr) << screen;

        PressEscape();
        EXPECT_TRUE(app.Shows("Resume")) << screen;
        PressEscape();
        EXPECT_FALSE(app.Shows("Resume")) << screen;
        EXPECT_NE(app.Find(screen), nullptr) << screen;

        // The path names the screen as well, so that the button pressed is the one belonging to
        // it.
        Tap(screen + std::string("/Close"));
        EXPECT_EQ(app.Find(screen), nullptr) << screen;
    }
}

TEST(TutorialBox, TheBackKeyOpensTheMenuAboveIt) {
    TestApp app;
    TutorialPlayer player(app);
    player.OpenTutorial();
    ASSERT_NE(player.popup(), nullptr);

    // The first press must show the menu and the second hide it, while the tutorial's box stays in
    // place throughout.
    for (const bool menuShown : {true, false}) {
        app.PressKey(Key::Escape);
        player.WaitUntilIdle();
        EXPECT_EQ(app.Shows("Resume"), menuShown);
        EXPECT_NE(player.popup(), nullptr);
    }
}

TEST_F(InGameMenu, NothingFollowsTheFirstInputThatClosesIt) {
    OpenMenu();
    // Measured while the menu is open, because the button may no longer be found once the menu has
    // begun to close.
    const Vec2 mainMenuButton = app.CenterOf(app.Get("MenuOptions/MainMenuButton"));
    app.Tap("ResumeButton");
    // No wait before this tap or the key: both arrive while the menu is closing. Three seconds
    // then give a wrongly accepted tap time to leave the scene, which must still be the game.
    app.TapAt(mainMenuButton);
    app.PressKey(Key::Escape);
    app.RunFor(3);
    EXPECT_EQ(app.sceneName(), "game");
}

TEST_F(InGameMenu, LeavingKeepsTheGameWithoutItsUnfinishedTurn) {
    const PlayerId first = player.state().playerOnTurn();
    player.TakeCard(/*column=*/0);
    // Proves that the taken card counts in the state before leaving; without this, the last check
    // could pass with nothing undone.
    ASSERT_TRUE(game->dependencies().actionPermissibilityCalculator.CanEndTurn(first));

    OpenMenu();
    app.Tap("MenuOptions/MainMenuButton");
    app.WaitForScene("mainMenu");
    EXPECT_TRUE(hasLocalGame());
    // The same player is still on turn but can no longer end it, so the card taken before leaving
    // has been undone.
    EXPECT_EQ(game->controlInfo().playerOnTurn(), first);
    EXPECT_FALSE(game->dependencies().actionPermissibilityCalculator.CanEndTurn(first));
}

TEST_F(InGameMenu, AbandoningDeletesTheGameOnceItIsConfirmedEvenInAWindowOfANewShape) {
    OpenMenu();
    Tap("LeaveGameButton");
    // The button only asks for confirmation; nothing may be deleted yet.
    EXPECT_TRUE(hasLocalGame());

    // The menu under the confirmation is built anew.
    app.display.ReportWindowSize({2000, 800});
    app.Settle();
    // Finds the button by its text after the layout has settled, not by a position from the old
    // window.
    app.TapText("Abandon");
    app.WaitForScene("mainMenu");
    EXPECT_FALSE(hasLocalGame());
}

TEST(TurnBanner, NamesThePlayerUnlessOnlyOnePersonPlays) {
    // With two people the banner names the one on turn, and against a computer it addresses the
    // only person. The tag in the name must appear as plain characters and not be taken for
    // markup.
    const std::pair<PlayerProfile, std::string> cases[] = {{GamePlayer::Human("<u>Ann"), "<u>Ann's turn!"},
                                                           {GamePlayer::Computer("Bob"), "Your turn!"}};
    for (const auto& [opponent, banner] : cases) {
        TestApp app;
        GamePlayer player(app);
        player.BeginOpening(player.CreateLocalGame({GamePlayer::Human("<u>Ann"), opponent}));
        // The banner is gone again once the game has opened, so it has to be caught on the way.
        // That is why the opening is only begun and then run until the text shows.
        EXPECT_TRUE(app.RunUntil([&app, &text = banner] { return app.Shows(text); })) << banner;
        player.WaitUntilIdle();
        app.Settle();
        EXPECT_FALSE(app.Shows(banner));
    }
}

} // namespace
