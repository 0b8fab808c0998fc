/*
 * Checks the card library and the freshly dealt game. The library tests count over all Art Cards
 * and try unknown ids. The dealing tests look at the starting state, once in the fixed seating of
 * TestGame, once in ordinary shuffled deals and once through SetupController directly, where empty
 * picks may stay empty.
 */
#include "GameModel/TestGame.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

using namespace testing;

TEST(CardLibrary, TheSixtyArtCardsAreBalanced) {
    std::map<std::pair<ArtCardColor, ArtCardColor>, int> cardsPerColorPair;
    std::map<ArtCardIconElement, int> symbols;
    std::map<ArtCardIconElement, int> badges;
    for (int index = 0; const ArtCardModel& card : Library::ArtCard::all()) {
        // Compares addresses: a lookup by id must return the library's own object, not a copy.
        EXPECT_EQ(&Library::ArtCard::WithId(card.id), &card);
        EXPECT_EQ(card.titlePosition, index++ < 30 ? ArtCardTitlePosition::Left : ArtCardTitlePosition::Right);
        // The pair keeps the order of the two bands, so the same colors swapped would count as
        // another pair. Ten pairs with six cards each make up the sixty.
        ++cardsPerColorPair[{card.icons[0].color, card.icons[1].color}];
        for (const ColorBand& band : card.icons) {
            for (const ArtCardIcon& icon : band.icons) {
                // The conditional yields a reference, so the chosen map itself is incremented.
                ++(icon.type == ArtCardIconType::Icon ? symbols : badges)[icon.element];
            }
        }
    }
    EXPECT_THAT(cardsPerColorPair, AllOf(SizeIs(10), Each(Pair(_, 6))));
    EXPECT_THAT(symbols, AllOf(SizeIs(4), Each(Pair(_, 34))));
    EXPECT_THAT(badges, AllOf(SizeIs(4), Each(Pair(_, 4))));
}

TEST(CardLibrary, UnknownAndEmptyIdsAreRefused) {
    // An unknown id fails on lookup and an empty one already when the id is made, hence the two
    // exception types.
    EXPECT_THROW(Library::ArtCard::WithId(ArtCardId("Art_Nothing")), std::out_of_range);
    EXPECT_THROW(TestGame(2, {"Nothing"}), std::out_of_range);
    EXPECT_THROW(ArtCardId::FromText(""), std::invalid_argument);
}

TEST(Dealing, EverybodyStartsAlikeAndOnlyASoloGameHasARival) {
    for (int players = 1; players <= 5; ++players) {
        const TestGame game(players);
        const auto state = game.state.gameState();

        EXPECT_EQ(state->currentStage, GameStage::Uninitialized);
        // TestGame keeps its seating, so p0 starts at each table size.
        EXPECT_EQ(state->playerOnTurn, p0);
        // Sixty cards less the five in the market row.
        EXPECT_EQ(state->cardsInDeck.size(), 55U);
        EXPECT_THAT(game.MarketTokens(), ElementsAre(0, 0, 0, 0, 0));
        EXPECT_EQ(state->inspirationTokensForOdrell, players == 1 ? std::optional(4) : std::nullopt);
        for (const auto& [id, player] : state->playerStates) {
            // A set, so a size of 3 proves that the player's three backgrounds differ.
            std::set<int> backgrounds;
            for (const PaintingState& painting : player.paintingStates) {
                backgrounds.insert(painting.backgroundIndex.value());
            }
            EXPECT_THAT(backgrounds, AllOf(SizeIs(3), Each(AllOf(Ge(1), Le(19)))));
            EXPECT_EQ(player.inspirationTokens, 4);
        }
    }
}

TEST(Dealing, ShufflesTheTableAndFillsEmptyPicksWithOtherCards) {
    const ScoringCardId& picked = Library::ScoringCard::space().id;
    std::set<PlayerId> starters;
    // With three equally likely starters, a hundred deals that miss one of them are practically
    // impossible.
    for (int deal = 0; deal < 100; ++deal) {
        const auto game = GameDependencies::CreateAndSetUpNewGame({p0, p1, p2}, {std::nullopt, picked});
        const auto state = game->gameStateController.gameState();
        const auto cards = state->activeScoringCards.values();

        // Four distinct entries show that the random cards repeat neither each other nor the
        // picked one.
        ASSERT_THAT(std::set(cards.begin(), cards.end()), AllOf(SizeIs(4), Each(NotNull())));
        ASSERT_EQ(state->activeScoringCards.at(PointsBadgeType::Green)->model.id, picked);
        // Only the table order is shuffled; the player states stay in the order given.
        ASSERT_THAT(state->playerStates.keys(), ElementsAre(p0, p1, p2));
        ASSERT_EQ(state->playerOnTurn, state->tableOrder.front());
        starters.insert(state->playerOnTurn);
    }
    EXPECT_EQ(starters.size(), 3U);
}

TEST(Dealing, TheSandboxKeepsItsEmptyPicksEmpty) {
    // Only the Red pick is filled. CreateAndSetUpNewGame would have drawn the other three at
    // random.
    const GameState state =
        SetupController::CreateGameState({p0}, {Library::ScoringCard::space().id}, GameEntities::Create(),
                                         /*chooseRandomScoringCardIfNull=*/false, /*isTutorial=*/false);

    EXPECT_THAT(state.activeScoringCards.values(), ElementsAre(NotNull(), IsNull(), IsNull(), IsNull()));
}
