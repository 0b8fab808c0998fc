/*
 * Checks the screens that show paintings and scores: the preview of a player during the game, the
 * announcement of the winner and the final scores. Most tests call OpenAfter, which plays the
 * wanted number of rounds on the game's data before any screen shows it; 12 rounds bring a game to
 * its end. The others write an ended state into a new game and then open it. What the screens show
 * is compared with the game state, the score calculator or a fixed headline.
 */
#include "Support/App/GamePlayer.h"
#include "Support/App/PlayAhead.h"
#include "Support/Engine/Vec2Matcher.h"
#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/GameEnd/FinalScoringScreen.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryView.h"
#include "View/Scenes/GameScene/Hud/PlayerInfoView.h"
#include "View/Scenes/GameScene/PlayerPreview/OpponentPreviewScreen.h"
#include "View/Scenes/UIControls/ActionButton.h"

#include <gmock/gmock.h>

namespace {

// The name begins with what reads as an underline tag, and a headline further down expects it to
// appear as plain characters.
const PlayerProfile ada = GamePlayer::Human("<u>Ada");
const PlayerProfile ben = GamePlayer::Human("Ben");
const PlayerProfile robot = GamePlayer::Computer("Robot");

class ResultScreens : public testing::Test {
protected:
    std::shared_ptr<LocalGame> OpenAfter(int rounds, const std::vector<PlayerProfile>& seats) {
        auto game = player.CreateLocalGame(seats);
        PlayAhead(game->dependencies(), rounds);
        player.Open(game);
        return game;
    }

    /// The paintings on show below that node are the player's, at rest, and nobody else's.
    void ExpectPaintingsOf(const PlayerId& painter, AnyNode screen) {
        // Order and number count: exactly three previews must show the player's three paintings in
        // the order of the state. A preview left over from another player makes the list too long
        // and fails.
        std::vector<PaintingCards> shown;
        for (const auto* preview : app.All<PaintingPreviewView>(&*screen)) {
            EXPECT_EQ(preview->node().scale, Vec2(1, 1));
            shown.push_back(preview->cardEntitiesInPainting());
        }
        const auto paintings = player.state().PaintingsForPlayer(painter);
        EXPECT_THAT(shown, testing::ElementsAre(paintings[0].artCards, paintings[1].artCards, paintings[2].artCards));
    }

    /// Faster than the screen can switch.
    void TapInQuickSuccession(const std::vector<PlayerScoringInfoView*>& cards) {
        for (const auto* card : cards) {
            app.Tap(card->nameText->node().parent());
            // The wait until idle comes after the last tap, so the switches overlap and the screen
            // has to settle on the last card tapped.
            app.RunFor(0.15);
        }
        player.WaitUntilIdle();
    }

    TestApp app;
    GamePlayer player{app};
};

TEST_F(ResultScreens, ThePreviewShowsTheTappedPlayerAndFollowsQuickChangesOfMind) {
    OpenAfter(7, {ada, ben, GamePlayer::Human("Cy")});
    const auto table = player.state().playersInTableOrder();
    app.Tap(GameScreens::PlayerInfoViewForPlayer(table[1]));
    player.WaitUntilIdle();
    const auto* preview = GameScreens::opponentPreviewScreen();
    ExpectPaintingsOf(table[1], preview->view);

    const auto& cards = preview->playersInfoCardViews;
    // The preview starts on seat 1. The last tap repeats the first, so a screen that stopped at
    // the second tap, or finished the switches out of order, would end on the wrong player.
    TapInQuickSuccession({cards[0], cards[2], cards[0]});
    ExpectPaintingsOf(table[0], preview->view);
    EXPECT_EQ(preview->inventoryView->playerId(), table[0]);
    for (auto* card : cards) {
        // The selected card carries five ribbon scores and the others none. Scores left on
        // cards[2] would mean that its short selection was not fully undone.
        EXPECT_EQ(app.All<RibbonScoreView>(&card->node()).size(), card == cards[0] ? 5U : 0U);
    }

    app.Tap(preview->xButton);
    player.WaitUntilIdle();
    EXPECT_EQ(GameScreens::opponentPreviewScreen(), nullptr);
    player.ExpectScreenMatchesState();
}

TEST_F(ResultScreens, EachSheetAddsUpItsPlayersScore) {
    OpenAfter(12, {ada, ben, robot});
    // Both presses come without a wait between them, and the final scores must still be the screen
    // that appears.
    app.PressKey(Key::Escape);
    app.PressKey(Key::Escape);
    player.WaitUntilIdle();

    const auto* screen = GameScreens::finalScoringScreen();
    ASSERT_NE(screen, nullptr);
    // The screen opens on the first player of the ranking, and its cards follow the same order, so
    // cards[2] belongs to ranking[2].
    const auto ranking = player.rules().scoreCalculator.OrderPlayersByScore();
    ExpectPaintingsOf(ranking[0].playerId, screen->view);

    const auto& cards = screen->playersInfoCardViews;
    // Starts and ends on the third player with the first in between, so the sheet has to be filled
    // anew after a quick change.
    TapInQuickSuccession({cards[2], cards[0], cards[2]});
    ExpectPaintingsOf(ranking[2].playerId, screen->view);

    const auto* sheet = app.All<PlayerScoringSheetView>().at(0);
    int sum = 0;
    for (const auto* points : sheet->scoreViews.values()) {
        // Reads the numbers as the player sees them. Lines of 4, 0 and 7 would have to give 11,
        // both in the calculator's score and in the total on the sheet. The tokens are compared
        // separately because they are no part of the sum.
        sum += std::stoi(app.TextOf(points));
    }
    EXPECT_EQ(sum, ranking[2].score);
    EXPECT_EQ(app.TextOf(sheet->totalScoreView), std::to_string(sum));
    EXPECT_EQ(sheet->inspirationTokenView->number(), ranking[2].inspirationTokens);
}

TEST_F(ResultScreens, OnlyTheButtonLeavesTheFinalScoresAndThatDeletesTheGame) {
    const auto game = OpenAfter(12, {ada, robot});
    player.ContinueToFinalScores();
    // Escape must do nothing here, so the complete set of visible texts is compared before and
    // after.
    const auto textsBefore = app.VisibleTexts();
    app.PressKey(Key::Escape);
    player.WaitUntilIdle();
    EXPECT_EQ(app.VisibleTexts(), textsBefore);

    const auto& games = AppDependencies::active().gameRepository;
    // Reaching the final scores does not delete the game yet. This check shows that it is the
    // button which does.
    EXPECT_TRUE(games.localGames().contains(game->id()));
    app.TapText("Main Menu");
    EXPECT_FALSE(games.localGames().contains(game->id()));
}

TEST_F(ResultScreens, TheEndOfTheGameIsLaidOutAgainForANewShapeAndGoesOnFromThere) {
    const auto game = OpenAfter(12, {ada, robot});
    // Expects the far corner of the top screen to lie exactly at the new window size. The screen
    // is looked up on each call, after the app has settled, so that the one now on top is
    // measured.
    const auto expectLaidOutFor = [this](PixelSize size) {
        app.display.ReportWindowSize(size);
        app.Settle();
        const UIScreen& shown = *GameSceneDirector::active->windows().flowWindow->navigationController->topScreen();
        EXPECT_THAT(shown.view->node().worldBounds().max(), IsAt(size.width, size.height));
    };
    // The first new shape meets the announcement of the winner, the second the final scores. After
    // each one the normal way onwards has to work.
    expectLaidOutFor({2000, 800});
    player.ContinueToFinalScores();
    expectLaidOutFor({1024, 768});
    app.TapText("Main Menu");
    EXPECT_FALSE(AppDependencies::active().gameRepository.localGames().contains(game->id()));
}

TEST_F(ResultScreens, AGameThatEverybodyLeftHasScoresButNoWinner) {
    const auto game = player.CreateLocalGame({ada, ben});
    // A copy, changed freely and then handed back whole through InfuseState. This has to happen
    // before Open, so that the screens start from the ended game.
    GameState state = *game->dependencies().gameStateController.gameState();
    state.currentStage = GameStage::Ended;
    for (auto& [id, seat] : state.playerStates) {
        seat.hasAbandonedGame = true;
    }
    game->dependencies().InfuseState(std::move(state));

    player.Open(game);
    EXPECT_FALSE(app.ShowsTextContaining("wins"));
    player.ContinueToFinalScores();
    EXPECT_FALSE(app.Find("Winner Icon"));
    const auto* screen = GameScreens::finalScoringScreen();
    // Even without a winner the screen selects the first player in its order and shows that
    // player's paintings.
    ExpectPaintingsOf(screen->playersInOrder.front(), screen->view);
}

TEST_F(ResultScreens, TheColumnOfPlayersFollowsADragUpwardsOnlyAndSelectsNobody) {
    OpenAfter(12, {ada, ben, robot, robot, robot});
    player.ContinueToFinalScores();
    const auto* screen = GameScreens::finalScoringScreen();
    const auto* card = screen->playersInfoCardViews[3];
    const Vec2 atRest = TestDevice::CenterOf(card);

    app.PressAt(atRest);
    // The pointer moves 60 sideways and 200 along the column. The card has to follow by more than
    // 10 in y and keep its x.
    app.MovePointerTo(atRest + Vec2(60, 200), /*frameCount=*/10);
    EXPECT_GT(TestDevice::CenterOf(card).y, atRest.y + 10);
    EXPECT_NEAR(TestDevice::CenterOf(card).x, atRest.x, 0.01);

    app.Release();
    player.WaitUntilIdle();
    // Once released, the column returns to where it was. The press began on the fourth card, yet
    // it must not count as a tap, so the first player stays selected.
    EXPECT_NEAR(TestDevice::CenterOf(card).y, atRest.y, 1);
    EXPECT_EQ(screen->currentSelectedPlayerId(), screen->playersInOrder.front());
}

// One case of WinnerHeadline: who plays, how many tokens each seat ends with, and the headline and
// number of winner icons that must follow.
struct Ending {
    std::vector<PlayerProfile> seats;

    /// By seat. Nobody has any points, so these decide.
    std::vector<int> tokens;
    std::string headline;
    std::size_t winners;
};

class WinnerHeadline : public ResultScreens, public testing::WithParamInterface<Ending> {};

TEST_P(WinnerHeadline, SpeaksToWhoeverIsLooking) {
    const Ending& ending = GetParam();
    const auto game = player.CreateLocalGame(ending.seats);
    GameState state = *game->dependencies().gameStateController.gameState();
    state.currentStage = GameStage::Ended;
    // Walks along with the player states, so an Ending needs at least one number for each seat.
    // With 2, 5, 5 the first state visited gets 2 and the next two get 5.
    auto tokens = ending.tokens.begin();
    for (auto& [id, seat] : state.playerStates) {
        seat.inspirationTokens = *tokens++;
    }
    game->dependencies().InfuseState(std::move(state));

    player.Open(game);
    EXPECT_TRUE(app.Shows(ending.headline)) << app.DescribeScreen();
    EXPECT_EQ(app.FindAll("Winner Icon").size(), ending.winners);
}

// A lone person is addressed directly: with 2 tokens against 5 and 5, Ada reads that she is third
// while both robots carry the icon. With two people at one device the headline takes no side and
// names the winner or speaks of a shared victory. The tests are named by index, 0 to 4.
INSTANTIATE_TEST_SUITE_P(, WinnerHeadline,
                         testing::Values(Ending{{ada, robot}, {5, 3}, "You win!", 1},
                                         Ending{{ada, robot}, {4, 4}, "Shared Victory", 2},
                                         Ending{{ada, robot, robot}, {2, 5, 5}, "3rd place", 2},
                                         Ending{{ada, ben}, {5, 3}, "<u>Ada wins", 1},
                                         Ending{{ada, ben, robot}, {2, 5, 5}, "Shared Victory", 2}),
                         [](const auto& ending) { return std::to_string(ending.index); });

} // namespace
