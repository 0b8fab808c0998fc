/*
 * Plays local games through the app until the winners are known, goes on to the final scores, and
 * checks that the game state has finished paintings for the seats and that their totals are on
 * screen. The tests differ in their seats and in one stored setting.
 */
#include "Support/App/GamePlayer.h"
#include "View/Scenes/GameScene/GameEnd/FinalScoringScreen.h"
#include "View/Scenes/GameScene/GameScreens.h"

#include <gtest/gtest.h>

namespace {

class WholeGame : public testing::Test {
protected:
    void PlayToFinalScores() {
        player.PlayToWinners();
        player.ContinueToFinalScores();
        for (const PlayerId& seat : player.state().playersInTableOrder()) {
            EXPECT_TRUE(player.state().HasCompletedAllPaintings(seat));
            EXPECT_TRUE(app.Shows(std::to_string(player.rules().scoreCalculator.TotalScoreForPlayer(seat))));
        }
    }

    TestApp app;
    // Built from app, which has to be declared first because members are constructed in
    // declaration order.
    GamePlayer player{app};
};

TEST_F(WholeGame, TwoSeatsAgainstAComputer) {
    player.OpenLocalGame({GamePlayer::Human("Ada"), GamePlayer::Computer("Bob")});
    PlayToFinalScores();
}

TEST_F(WholeGame, FiveMixedSeatsWithTurnsThatEndByThemselves) {
    const auto game =
        player.CreateLocalGame({GamePlayer::Human("Ada"), GamePlayer::Computer("Bob"), GamePlayer::Human("Cleo"),
                                GamePlayer::Human("<u>Dan"), GamePlayer::Computer("Eve")});
    // Saved before the game is opened, so the setting is already in place when the first turn
    // starts.
    AppDependencies::active().settingsStore.SaveAutoEndTurn(true);
    player.Open(game);
    PlayToFinalScores();
}

TEST_F(WholeGame, SoloAgainstTheRival) {
    player.OpenLocalGame({GamePlayer::Human("Ada")});
    PlayToFinalScores();
}

} // namespace
