/*
 * Lets computer players take turns in small prepared games and looks at what they did to the
 * state. TakeTurn does everything at once, while PrepareTurn returns a function that decides and
 * PerformDecisions carries out its result. The later tests rely on this split: deciding may happen
 * on another thread, and even after the game is gone.
 */
#include "Controllers/AI/AIController.h"
#include "GameModel/TestGame.h"

#include <gmock/gmock.h>

#include <set>
#include <thread>

using KorvelUtilities::BGEngine::AIDifficulty;

TEST(ComputerPlayer, EveryStrengthPlaysFiveSeatsToTheEndWithinTheRules) {
    for (const AIDifficulty strength : {AIDifficulty::Easy, AIDifficulty::Medium, AIDifficulty::Hard}) {
        TestGame game(5);
        // It paints only with a full hand, so it takes eleven cards for its three paintings.
        for (int turn = 0; turn < 5 * (11 + 3); ++turn) {
            // The game must last for all 70 turns, 14 for each seat, and be over right after them.
            ASSERT_FALSE(game.state.hasGameEnded());
            const PlayerId player = game.state.playerOnTurn();
            AIController::Create(game.rules, player, strength)->TakeTurn();
            ASSERT_GE(game.state.InspirationTokensForPlayer(player), 0);
        }
        EXPECT_TRUE(game.state.hasGameEnded());
    }
}

TEST(ComputerPlayer, ConsidersExactlyTheColumnsItCanPayFor) {
    TestGame game(2, {"Symmetry", "Composition", "Consistency", "Variety"});
    game.state.UpdateInspirationTokens(2, p0);
    const auto decide = AIController::Create(game.rules, p0, AIDifficulty::Easy)->PrepareTurn();

    std::set<int> columns;
    // One call shows only one choice, so many are collected. With 2 tokens the columns 0 to 2 must
    // all turn up and no dearer one.
    for (int attempt = 0; attempt < 200; ++attempt) {
        columns.insert(decide().front().positionData.value().columnIndex.value());
    }
    EXPECT_THAT(columns, testing::ElementsAre(0, 1, 2));
}

TEST(ComputerPlayer, HardCompletesItsBestPainting) {
    TestGame game(2, {"Repetition", "Movement", "Style", "Proportion"});
    game.SetHand(p0, {"Dreams", "Divine", "Peaceful", "Masked", "Imminent"});

    AIController::Create(game.rules, p0, AIDifficulty::Hard)->TakeTurn();

    // What stays in the hand shows that the painting was made of Divine, Masked and Imminent,
    // worth 12 points in all.
    EXPECT_EQ(game.state.ArtCardsForPlayer(p0), game.Cards({"Dreams", "Peaceful"}));
    EXPECT_EQ(game.scores.TotalScoreForPlayer(p0), 7 + 3 + 2);
}

TEST(ComputerPlayer, DecidesOnAnotherThreadWithoutTouchingTheGame) {
    TestGame game(2);
    const auto computer = AIController::Create(game.rules, p0, AIDifficulty::Hard);
    const auto before = game.state.gameState();

    AIController::Decisions decisions;
    // PrepareTurn runs on this thread, in the capture, and only the deciding on the other. The
    // join comes before decisions is read.
    std::jthread([&, decide = computer->PrepareTurn()] { decisions = decide(); }).join();
    EXPECT_EQ(game.state.gameState(), before);

    computer->PerformDecisions(decisions);
    EXPECT_EQ(game.state.ArtCardsForPlayer(p0).size(), 1U);
    EXPECT_EQ(game.state.playerOnTurn(), p1);
}

TEST(ComputerPlayer, CanFinishDecidingAfterTheGameIsGone) {
    // Game and controller are temporaries that die at the end of this statement, so the function
    // must own all it needs.
    const auto decide = AIController::Create(TestGame(2).rules, p0, AIDifficulty::Medium)->PrepareTurn();

    EXPECT_EQ(decide().back().type, AIMoveDecision::Type::EndTurn);
}
