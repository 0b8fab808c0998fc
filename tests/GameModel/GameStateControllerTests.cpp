/*
 * Tests how the game state is changed and announced: single changes notify one by one, a batch
 * holds its changes back until it ends, and a failed batch leaves nothing behind. The fixture
 * counts the notifications of a two-player game. The last test starts a second game from the first
 * one's state and lets it outlive the first.
 */
#include "GameModel/TestGame.h"

#include <gmock/gmock.h>

namespace {

struct StateChanges : testing::Test {
    StateChanges() {
        state.gameStateUpdated().Subscribe(subscriptions, [this] { ++notifications; });
    }

    TestGame game{2};
    // Refers into game, so it has to be declared after it.
    GameStateController& state = game.state;
    int notifications = 0;
    // Declared last and so destroyed first, before the counter that the subscribed function
    // increments.
    Platform::DisposeBag subscriptions;
};

} // namespace

TEST_F(StateChanges, EachChangeNotifiesAndLeavesEarlierSnapshotsAlone) {
    const auto before = state.gameState();
    state.AddInspirationTokensToMarketSlots(std::vector{Column(0), Column(1), Column(2)});

    // One call for three slots, outside a batch, notifies once per slot.
    EXPECT_EQ(notifications, 3);
    EXPECT_THAT(game.MarketTokens(), testing::ElementsAre(1, 1, 1, 0, 0));
    EXPECT_EQ(before->marketState.firstRowSlots[0].inspirationTokens, 0);
}

TEST_F(StateChanges, ABatchShowsAllAtOnceWhenItEnds) {
    state.BatchUpdate([&] {
        state.UpdateInspirationTokens(7, p0);
        state.UpdatePlayerOnTurn(p1);
        // Reads within the batch still see the state from before it: 4 tokens, although 7 have
        // just been set.
        EXPECT_EQ(state.InspirationTokensForPlayer(p0), 4);
    });

    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(state.InspirationTokensForPlayer(p0), 7);
    EXPECT_EQ(state.playerOnTurn(), p1);
}

TEST_F(StateChanges, AFailedBatchIsDroppedAndDoesNotSwallowLaterChanges) {
    const auto halfDone = [&] {
        state.UpdateInspirationTokens(7, p0);
        // The player is unknown, so this throws while the valid change above is already pending.
        state.UpdateInspirationTokens(7, PlayerId{"stranger"});
    };
    EXPECT_THROW(state.BatchUpdate(halfDone), std::out_of_range);
    EXPECT_EQ(notifications, 0);

    // Had the failed batch stayed open, this change would be held back with it.
    state.UpdatePlayerOnTurn(p1);
    EXPECT_EQ(state.playerOnTurn(), p1);
    EXPECT_EQ(state.InspirationTokensForPlayer(p0), 4);
}

TEST_F(StateChanges, ABatchIsClosedBeforeItsListenersHearOfIt) {
    bool wasBatchOpen = false;
    state.gameStateUpdated().Subscribe(subscriptions, [&] {
        wasBatchOpen = state.isBatchUpdating();
        // The exception leaves BatchUpdate, yet the change stands: the tokens read 7 afterwards.
        throw std::runtime_error("a listener failed");
    });
    EXPECT_THROW(state.BatchUpdate([&] { state.UpdateInspirationTokens(7, p0); }), std::runtime_error);

    EXPECT_FALSE(wasBatchOpen);
    EXPECT_FALSE(state.isBatchUpdating());
    EXPECT_EQ(state.InspirationTokensForPlayer(p0), 7);
}

TEST_F(StateChanges, NoPaintingIsInProgressAfterTheThird) {
    game.GivePaintings(p0, game.Painting("Deep", "Vast", "Game"), 3);

    EXPECT_EQ(state.PaintingInProgress(p0), PaintingState::Empty());
    // There is no index to return once all three are complete, so this throws where the call above
    // gives an empty painting.
    EXPECT_THROW(state.IndexOfPaintingInProgress(p0), std::logic_error);
    EXPECT_EQ(state.NumberOfCompletedPaintings(), 3);
}

TEST(SideTable, PlaysOnWithoutTouchingTheGameAndKeepsItsCardsAlive) {
    auto game = GameDependencies::CreateAndSetUpNewGame({p0, p1});
    const auto side = GameDependencies::Create(game->gameStateController.gameState());
    side->userActionPerformer.TakeArtCard(Column(0), p0);
    EXPECT_TRUE(game->gameStateController.ArtCardsForPlayer(p0).empty());

    // From here on only the side game can keep the cards alive; the pointer below would dangle if
    // they had belonged to the first game alone.
    game.reset();
    const ArtCardEntity* taken = side->gameStateController.ArtCardsForPlayer(p0).at(0);
    EXPECT_EQ(side->gameEntities->ArtCardForId(taken->model.id), taken);
}
