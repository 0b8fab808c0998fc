/*
 * Plays single turns through UserActionPerformer and checks the state, the permissions and the
 * events they leave behind. Most tests rig a game first, take a card or complete a painting, end
 * the turn and then compare market, tokens and event types. The later tests cover the solo rival,
 * who moves when the player ends a turn, and players who leave, which goes through the progress
 * advancer instead.
 */
#include "GameModel/TestGame.h"
#include "KorvelUtilities/Logging/CrashReportingLogger.h"
#include "Support/Engine/TestEngine.h"

#include <gmock/gmock.h>

using namespace testing;
using enum GameEventType;

namespace {

std::vector<GameEventType> EventTypes(const TestGame& game) {
    std::vector<GameEventType> types;
    for (const GameEvent& event : game.rules->gameEventRegistrar.events()) {
        types.push_back(event.type());
    }
    return types;
}

// Three paintings are all a player can make, so this one has no turns left.
void FinishPaintings(TestGame& game, const PlayerId& player) {
    game.GivePaintings(player, game.Painting("Deep", "Vast", "Game"), 3);
}

} // namespace

TEST(Turn, TakingACardPaysForTheSkippedOnesAndCollectsItsTokens) {
    TestGame game(2);
    // Puts 2 tokens on column 3 of row 0, the slot taken below.
    game.state.UpdateInspirationTokensOnMarketSlot(2, 3, 0);
    // Has to be read beforehand, as taking the card empties the slot.
    const ArtCardEntity* card = game.state.ArtCardsInMarketRow(0)[3];

    game.actions.TakeArtCard(Column(3), p0);

    EXPECT_THAT(game.state.ArtCardsForPlayer(p0), ElementsAre(card));
    // 4 dealt, less 3 for the skipped columns 0 to 2, plus the 2 on the card: 4 - 3 + 2 = 3.
    EXPECT_EQ(game.state.InspirationTokensForPlayer(p0), 3);
    EXPECT_THAT(game.MarketTokens(), ElementsAre(1, 1, 1, 0, 0));
    EXPECT_EQ(game.state.ChosenArtCardForPlayer(p0), (PositionedArtCard{card, Column(3)}));
    EXPECT_EQ(game.state.TakenInspirationTokensForPlayer(p0), 2);

    ASSERT_THAT(EventTypes(game), ElementsAre(InspirationTokenExpended, InspirationTokenGained, ArtCardTaken));
    const auto events = game.rules->gameEventRegistrar.events();
    EXPECT_THAT(events[0].inspirationTokenExpendedData()->toArtCards, ElementsAre(Column(0), Column(1), Column(2)));
    EXPECT_EQ(events[1].inspirationTokenGainedData()->amount, 2);
    EXPECT_EQ(events[2].artCardTakenData()->cardEntity, card);
}

TEST(Turn, ItsEndClosesTheGapAndSkipsThoseWhoLeftOrFinished) {
    TestGame game(4);
    game.state.UpdatePlayerAbandonedGame(p1, true);
    FinishPaintings(game, p2);
    game.state.UpdateInspirationTokensOnMarketSlot(2, 3, 0);
    // The row and the top of the deck are noted before the move, since both change. The next card
    // comes from the back of the deck.
    const auto row = game.state.ArtCardsInMarketRow(0);
    const ArtCardEntity* topOfDeck = game.state.cardsInDeck().back();

    game.actions.TakeArtCard(Column(2), p0);
    game.actions.EndTurn(p0);

    EXPECT_THAT(game.state.ArtCardsInMarketRow(0), ElementsAre(row[0], row[1], row[3], row[4], topOfDeck));
    // The payment leaves 1 token on columns 0 and 1. The 2 tokens from column 3 move with their
    // card into the gap at column 2.
    EXPECT_THAT(game.MarketTokens(), ElementsAre(1, 1, 2, 0, 0));
    // p1 has left and p2 has finished, so both are passed over.
    EXPECT_EQ(game.state.playerOnTurn(), PlayerId{"p3"});
    EXPECT_TRUE(game.state.HasChosenArtCard(p0)) << "other devices rebuild the move from it";
    // No token was gained, because column 2 had none on it.
    ASSERT_THAT(EventTypes(game), ElementsAre(InspirationTokenExpended, ArtCardTaken, ProgressAdvanced));
    EXPECT_TRUE(game.rules->gameEventRegistrar.events().back().progressAdvancedData()->playerChanged());
}

TEST(Turn, APaintingUsesThreeCardsAndLeavesTheMarketAlone) {
    TestGame game(2);
    game.SetHand(p0, {"Deep", "Vast", "Game", "Trap"});
    const PaintingCards cards = game.Painting("Trap", "Deep", "Game").artCards;
    const MarketState market = game.state.gameState()->marketState;

    // Deals give backgrounds 1 to 19, so 20 in the finished painting can only come from this call.
    game.actions.UpdateBackgroundForPaintingInProgress(20, 0, p0);
    game.actions.CompletePainting(cards, 0, p0);
    game.actions.EndTurn(p0);

    EXPECT_EQ(game.state.ArtCardsForPlayer(p0), game.Cards({"Vast"}));
    EXPECT_THAT(game.state.CompletedPaintingsForPlayer(p0), ElementsAre(PaintingState{cards, true, 20}));
    EXPECT_EQ(game.state.CardsForCompletedPaintingForPlayer(p0), cards);
    // No card was taken, so ending the turn neither shifts nor refills the row.
    EXPECT_EQ(game.state.gameState()->marketState, market);
    ASSERT_THAT(EventTypes(game), ElementsAre(PaintingCompleted, ProgressAdvanced));
    EXPECT_EQ(game.rules->gameEventRegistrar.events()[0].paintingCompletedData()->backgroundIndex, 20);
}

TEST(Turn, AllowsOneAffordableActionAndThenOnlyItsEnd) {
    TestGame game(2);
    game.state.UpdateInspirationTokens(2, p0);
    // Five cards are a full hand, so even the free column 0 is closed and only a painting remains.
    game.SetHand(p0, {"Deep", "Vast", "Game", "Trap", "Bait"});
    EXPECT_FALSE(game.permissions.CanTakeArtCard(p0, Column(0)));
    EXPECT_TRUE(game.permissions.CanFinishPainting(p0));

    game.SetHand(p0, {"Deep", "Vast"});
    // Two tokens reach column 2 but not column 3, and two cards are too few for a painting.
    EXPECT_TRUE(game.permissions.CanTakeArtCard(p0, Column(2)));
    EXPECT_FALSE(game.permissions.CanTakeArtCard(p0, Column(3)));
    EXPECT_FALSE(game.permissions.CanFinishPainting(p0));
    EXPECT_FALSE(game.permissions.CanEndTurn(p0));

    game.actions.TakeArtCard(Column(0), p0);
    EXPECT_FALSE(game.permissions.CanPerformMarketAction(p0));
    // The hand now has three cards, enough for a painting; it is the action already made that
    // forbids one.
    EXPECT_FALSE(game.permissions.CanFinishPainting(p0));
    EXPECT_TRUE(game.permissions.CanEndTurn(p0));
    EXPECT_TRUE(game.permissions.CanResetTurn(p0));
}

TEST(Turn, OverspendingIsReportedAndPlayGoesOn) {
    // The device comes first, so that it can be told which error to expect before the move reports
    // it.
    TestEngine device;
    KorvelUtilities::Logging::CrashReportingLogger::Initialize();
    device.ExpectError("ForbiddenAmountOfInspirationTokens");
    TestGame game(2);
    game.state.UpdateInspirationTokens(1, p0);

    game.actions.TakeArtCard(Column(2), p0);

    // Column 2 costs 2 and only 1 is there. The move is still carried out and the balance drops
    // below zero instead of being held at 0.
    EXPECT_EQ(game.state.InspirationTokensForPlayer(p0), -1);
}

TEST(Turn, AnEmptyDeckLeavesTheLastColumnEmpty) {
    TestGame game(2);
    game.state.ApplyChanges([](GameState& state) { state.cardsInDeck.clear(); });

    game.actions.TakeArtCard(Column(0), p0);
    game.actions.EndTurn(p0);

    // The four remaining cards close up to the left, which puts the gap in the last column.
    EXPECT_THAT(game.state.ArtCardsInMarketRow(0), ElementsAre(NotNull(), NotNull(), NotNull(), NotNull(), IsNull()));
}

TEST(Turn, ClearingFinishedTurnsKeepsOnlyTheirPassing) {
    TestGame game(3);
    for (const PlayerId& player : {p0, p1}) {
        game.actions.TakeArtCard(Column(0), player);
        game.actions.EndTurn(player);
    }
    game.actions.TakeArtCard(Column(0), p2);

    game.rules->gameEventRegistrar.ClearEventsBeforeLastProgressEvent();

    // Of the turns of p0 and p1 only the passing is left, while the open turn of p2 keeps its
    // events. A token event is registered even for column 0, which costs nothing.
    EXPECT_THAT(EventTypes(game),
                ElementsAre(ProgressAdvanced, ProgressAdvanced, InspirationTokenExpended, ArtCardTaken));
}

TEST(SoloRival, SkipsOneCardForEveryHeadButNoMoreThanFour) {
    const auto rivalMoves = [](int tokens) {
        TestGame game(1);
        game.state.UpdateInspirationTokensForOdrell(tokens);
        game.actions.TakeArtCard(Column(0), p0);
        game.actions.EndTurn(p0);
        // Two of the 55 cards are gone: one refills the player's gap and one the rival's.
        EXPECT_EQ(game.state.cardsInDeck().size(), 53U);
        return game;
    };

    // Without tokens the rival can skip nothing, so no slot receives any.
    EXPECT_THAT(rivalMoves(0).MarketTokens(), Each(0));

    const TestGame rich = rivalMoves(100);
    // Four skipped cards get a token each, which leaves the rival 100 - 4 = 96.
    EXPECT_THAT(rich.MarketTokens(), ElementsAre(1, 1, 1, 1, 0));
    EXPECT_EQ(rich.state.inspirationTokensForOdrell(), 96);
    // The turn is back with the player once the rival has moved.
    EXPECT_TRUE(rich.permissions.CanPerformMarketAction(p0));
}

TEST(SoloRival, FlipsTheSameCoinsOnTheSameTestDevice) {
    const auto rivalsTokensTurnByTurn = [] {
        // A new device for each run starts the random numbers over. It has to exist before the
        // game, which draws on them while dealing.
        TestEngine engine;
        TestGame game(1);
        std::vector<int> tokens;
        for (int turn = 0; turn < 12; ++turn) {
            // Refilled each turn, so the rival can keep skipping cards and the results keep
            // depending on the coins.
            game.state.UpdateInspirationTokensForOdrell(4);
            game.actions.EndTurn(p0);
            tokens.push_back(game.state.inspirationTokensForOdrell());
        }
        return tokens;
    };
    EXPECT_EQ(rivalsTokensTurnByTurn(), rivalsTokensTurnByTurn());
}

TEST(Leaving, OnOnesOwnTurnRefillsTheMarketAndPassesTheTurn) {
    TestGame game(3);
    game.actions.TakeArtCard(Column(1), p0);
    // Drops the events of the card just taken, so that the empty list below shows that leaving
    // registers none.
    game.rules->gameEventRegistrar.ClearEvents();

    game.rules->gameProgressAdvancer.AbandonPlayers({p0});

    EXPECT_EQ(game.state.playerOnTurn(), p1);
    // The gap left by the card from column 1 is closed and refilled although p0 never ended the
    // turn.
    EXPECT_THAT(game.state.ArtCardsInMarketRow(0), Each(NotNull()));
    EXPECT_THAT(EventTypes(game), IsEmpty());
    // The turn has already passed to p1, so there is nothing left to advance.
    EXPECT_FALSE(game.rules->gameProgressAdvancer.AdvanceIfStuck());
}

TEST(Leaving, EndsTheGameWhenNobodyElseHasAPaintingToMake) {
    TestGame game(3);
    FinishPaintings(game, p1);
    FinishPaintings(game, p2);

    // p1 and p2 are still in the game but have made all their paintings, so no one is left to take
    // a turn.
    game.rules->gameProgressAdvancer.AbandonPlayers({p0});

    EXPECT_TRUE(game.state.hasGameEnded());
}

TEST(Leaving, EndsAGameOfTwoAndNothingMovesAfterThat) {
    TestGame game(2);
    game.rules->gameProgressAdvancer.AbandonPlayers({p0});
    // Kept to compare with the state after AdvanceIfStuck, which must not change a game that is
    // over.
    const auto ended = game.state.gameState();

    EXPECT_TRUE(game.state.hasGameEnded());
    EXPECT_FALSE(game.rules->gameProgressAdvancer.AdvanceIfStuck());
    EXPECT_EQ(game.state.gameState(), ended);
}
