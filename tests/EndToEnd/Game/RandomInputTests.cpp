/*
 * Plays whole games on a test device while random taps, drags and Escape presses hit the screen,
 * and expects each game to reach its end. PlayToTheEnd alternates bursts of up to 25 random
 * actions with a properly finished turn. In between, ReturnToBoard closes what the burst left
 * open, so that screen and state can be compared before FinishTurn moves on. The test parameter
 * seeds both the app and the random hands and also picks the screen size.
 */
#include "Support/App/GamePlayer.h"
#include "Support/App/OnlineTable.h"
#include "Support/App/RandomHands.h"
#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/Gameplay/ArtCard/CardSlotView.h"

#include <gtest/gtest.h>

namespace {

// Tapped when the top screen offers neither a Close nor a Back button.
constexpr Vec2 besideEverything{5, 300};

/// An impatient player, who taps, drags and presses Escape at random between the turns that they play properly.
class RandomInput : public testing::TestWithParam<unsigned> {
protected:
    // Runs before a test opens its game. Seed 1 gives 1000 and the default size, seed 2 gives 2000
    // and the wide one.
    RandomInput() {
        app.system.nextSeed = GetParam() * 1000;
        // Even seeds get the layouts of a wide phone.
        if (GetParam() % 2 == 0) {
            app.display.size = {2340, 1080};
        }
    }

    // The limit of 200 rounds turns a game that no longer advances into a failure instead of an
    // endless loop.
    void PlayToTheEnd(const std::shared_ptr<Game>& game) {
        player.Open(game);
        for (int round = 0; !HasFailure() && !player.state().hasGameEnded(); ++round) {
            SCOPED_TRACE(testing::Message() << "round " << round);
            ASSERT_LT(round, 200);
            for (int count = 0; count < 25 && !player.state().hasGameEnded(); ++count) {
                DoSomething();
            }
            if (ReturnToBoard()) {
                player.ExpectScreenMatchesState();
                ExpectNobodyHasLostATurn();
                FinishTurn(*game);
            }
        }
        player.WaitUntilIdle();
        EXPECT_TRUE(app.Find("WinnerPreviewScreen - View") || app.Find("FinalScoringScreen - View"));
    }

    // Does nothing in a local game. The online test replaces it before play starts, with a
    // function that refers to its own local table.
    std::function<void()> letOpponentMove = [] {};
    TestApp app;
    GamePlayer player{app};

private:
    // A depth of 1 means that nothing has been opened above the window's first screen.
    static std::size_t DepthOf(const UIWindow* window) {
        return window->navigationController->navigationStack().size();
    }
    static const GameWindows& windows() { return GameSceneDirector::active->windows(); }

    static bool IsOnScreen(AnyNode node) {
        return windows().flowWindow->node().worldBounds().Contains(TestDevice::CenterOf(node));
    }

    // A draw of 0 presses Escape, 1 lets the opponent move, 2 to 9 drag between two card slots and
    // the rest tap. Without slots on screen, or with a menu open, 2 to 9 tap as well. Both ends of
    // a drag are picked independently, so it may end where it began.
    void DoSomething() {
        const auto slots = app.All<CardSlotView>();
        const int choice = hands_.Next(20);
        if (choice == 0) {
            hands_.Escape();
        } else if (choice == 1) {
            letOpponentMove();
        } else if (choice < 10 && !slots.empty() && IsOnScreen(slots.front()) && DepthOf(windows().menuWindow) == 1) {
            app.Drag(TestDevice::CenterOf(hands_.Pick(slots)), TestDevice::CenterOf(hands_.Pick(slots)),
                     /*frameCount=*/3);
        } else {
            // Anything but the menu's ways out of the game.
            hands_.Tap(
                [](const Control* control) { return DepthOf(windows().menuWindow) == 1 && IsOnScreen(control); });
        }
        hands_.Pause();
    }

    void CloseMenus() {
        for (int count = 0; DepthOf(windows().menuWindow) > 1 || DepthOf(windows().popupWindow) > 1; ++count) {
            // This leaves only CloseMenus. The caller carries on, and HasFailure then stops the
            // loop in PlayToTheEnd.
            ASSERT_LT(count, 3);
            app.RunFor(0.4);
            app.PressKey(Key::Escape);
            player.WaitUntilIdle();
        }
    }

    /// False once the game has ended.
    bool ReturnToBoard() {
        player.WaitUntilIdle();
        CloseMenus();
        for (int count = 0; count < 3 && !player.state().hasGameEnded() && DepthOf(windows().flowWindow) > 1; ++count) {
            const std::string top = windows().flowWindow->navigationController->topScreen()->view->node().name;
            Node* button = app.Find(top + "/Close") ? app.Find(top + "/Close") : app.Find(top + "/Back");
            app.TapAt(button ? TestDevice::CenterOf(button) : besideEverything);
            player.WaitUntilIdle();
        }
        // The loop above also stops when the game ends, and then screens may still lie over the
        // board.
        if (player.state().hasGameEnded()) {
            return false;
        }
        EXPECT_EQ(DepthOf(windows().flowWindow), 1U)
            << windows().flowWindow->navigationController->topScreen()->view->node().name;
        return true;
    }

    // The burst may have done half the work already. If the turn can be ended, only End Turn is
    // missing, and with the automatic ending switched on not even that.
    void FinishTurn(const Game& game) {
        if (!game.controlInfo().isThisUserActive()) {
            letOpponentMove();
        } else if (!player.rules().actionPermissibilityCalculator.CanEndTurn(player.presentedPlayer())) {
            player.PlayTurn(hands_.Next(GameConstants::numberOfCardsInMarket));
        } else if (!AppDependencies::active().settingsStore.autoEndTurn()) {
            player.EndTurn();
        }
    }

    /// A turn adds one card to the hand, or turns three into a painting.
    void ExpectNobodyHasLostATurn() {
        const GameStateController& state = player.state();
        std::vector<std::size_t> turnsPlayed;
        for (const PlayerId& seat : state.playersInTableOrder()) {
            if (!state.HasCompletedAllPaintings(seat)) {
                // A painting stands for four turns: three that took its cards and one that made
                // it. Two cards and one painting make 2 + 4 = 6.
                turnsPlayed.push_back(state.ArtCardsForPlayer(seat).size() +
                                      4 * state.CompletedPaintingsForPlayer(seat).size());
            }
        }
        // Seats that act earlier may be one turn ahead: 3, 3, 2 passes, while 2, 3, 3 is out of
        // order and 4, 3, 2 spreads too far. Finished seats are left out because their count
        // stands still. At least one unfinished seat is needed here, so this is called only while
        // the game runs.
        EXPECT_TRUE(std::ranges::is_sorted(turnsPlayed, std::greater()));
        EXPECT_LE(turnsPlayed.front() - turnsPlayed.back(), 1U);
    }

    RandomHands hands_{app, GetParam()};
};

TEST_P(RandomInput, ALocalGameSurvivesIt) {
    PlayToTheEnd(
        player.CreateLocalGame({GamePlayer::Human("Ada"), GamePlayer::Human("Bea"), GamePlayer::Computer("Cy")}));
}

TEST_P(RandomInput, AnOnlineGameSurvivesIt) {
    app.GoOnline();
    app.Launch();
    app.WaitForScene("mainMenu");
    OnlineTable table(app);
    letOpponentMove = [&table] { table.LetOpponentMove(); };
    PlayToTheEnd(table.game());
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomInput, testing::Values(1U, 2U));

} // namespace
