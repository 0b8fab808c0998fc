/*
 * Plays whole games with random legal moves, for one to five players, and checks after each move
 * that cards and tokens add up and that the state survives a trip through JSON. PlayGame drives
 * the loop: somebody may leave, a turn that can end is ended, and otherwise Act makes a move.
 * CheckInvariants then counts the whole state, helped by cardsTakenByRival, which PlayGame keeps
 * because the solo rival's cards leave the state.
 */
#include "Controllers/Json/VarnelGameStateSerializer.h"
#include "GameModel/TestGame.h"
#include "KorvelUtilities/Base/Collections/ListExtensions.h"
#include "KorvelUtilities/Base/System/Random.h"
#include "Support/Engine/TestEngine.h"

#include <gtest/gtest.h>

#include <set>

namespace {

/// Plays legal moves at random, for as many players as the parameter says. The deals and the moves take their
/// seeds from the test device, so a failing game is played the same way again.
struct RandomPlay : testing::TestWithParam<int> {
    bool isSolo() const { return GetParam() == 1; }

    void Act(TestGame& game) {
        const PlayerId player = game.state.playerOnTurn();
        const bool canTake = game.permissions.CanPerformMarketAction(player);
        // When both actions are open, a painting is made one time in three, since the upper bound
        // of Next is exclusive. Without a market action the painting is the only choice left.
        if (game.permissions.CanFinishPainting(player) && (!canTake || random.Next(0, 3) == 0)) {
            auto hand = game.state.ArtCardsForPlayer(player);
            KorvelUtilities::Base::Shuffle(hand, random);
            const int index = game.state.IndexOfPaintingInProgress(player);
            // Puts a card into the middle of the unfinished painting first, so that the invariants
            // are also checked in that state. With four or more cards in hand, this card is not
            // among the three completed below.
            game.actions.SetCardsForPaintingInProgress({{1, hand.back()}}, index, player);
            CheckInvariants(game);
            game.actions.CompletePainting({hand[0], hand[1], hand[2]}, index, player);
        } else {
            // Column n costs n tokens. With 2 tokens the bound is 3 and columns 0 to 2 can be
            // drawn; from 4 tokens on, the five columns are the limit.
            const int affordable = std::min(game.state.InspirationTokensForPlayer(player) + 1, 5);
            game.actions.TakeArtCard(Column(random.Next(0, affordable)), player);
        }
    }

    void SomebodyLeaves(TestGame& game) {
        const std::vector<PlayerId> players = game.state.playersStillInGame();
        game.rules->gameProgressAdvancer.AbandonPlayers({players[random.Next(0, static_cast<int>(players.size()))]});
    }

    void CheckInvariants(const TestGame& game) const {
        const auto state = game.state.gameState();
        int tokens = state->inspirationTokensForOdrell.value_or(0);
        std::vector<const ArtCardEntity*> cards = state->cardsInDeck;
        for (const MarketSlotState& slot : state->marketState.firstRowSlots) {
            tokens += slot.inspirationTokens;
            cards.push_back(slot.artCardEntity);
        }
        for (const auto& [id, player] : state->playerStates) {
            tokens += player.inspirationTokens;
            cards.insert(cards.end(), player.artCards.begin(), player.artCards.end());
            // Only completed paintings are counted. Cards laid into an unfinished one are still in
            // the hand and would be counted twice.
            for (const PaintingState& painting : game.state.CompletedPaintingsForPlayer(id)) {
                cards.insert(cards.end(), painting.artCards.begin(), painting.artCards.end());
            }
        }
        // A market slot is null after its card was taken, and stays so at the end of the row once
        // the deck is empty.
        std::erase(cards, nullptr);

        // Players start with 4 tokens each and the solo rival with 4 more: 8 for a solo game, 12
        // for three players.
        ASSERT_EQ(tokens, isSolo() ? 8 : 4 * GetParam());
        ASSERT_EQ(std::ssize(cards) + cardsTakenByRival, 60);
        // The count above would miss one card lost and another doubled; the set does not.
        ASSERT_EQ(std::set(cards.begin(), cards.end()).size(), cards.size());

        // Reads with this game's own rules, so the cards come back as the same entities and the
        // states can be compared directly.
        const auto serializer = VarnelGameStateSerializer::CreateDeserializer(*game.rules);
        const std::string json = serializer.SerializeToString(*state);
        const GameState reread = serializer.DeserializeFromString(json).value();
        ASSERT_TRUE(reread == *state) << json;
        ASSERT_EQ(serializer.SerializeToString(reread), json);
    }

    void PlayGame(bool playersLeave) {
        TestGame game(GetParam());
        cardsTakenByRival = 0;
        // Eleven cards and three paintings at most, each followed by the end of the turn.
        const int mostMoves = GetParam() * (2 * (11 + 3) + 1);
        for (int move = 0; !game.state.hasGameEnded(); ++move) {
            ASSERT_LT(move, mostMoves) << "The game does not end";
            const PlayerId player = game.state.playerOnTurn();
            ASSERT_FALSE(game.state.HasAbandonedGame(player));

            // Drawn before the turn is looked at, so a player may also leave after acting and
            // before ending the turn.
            if (playersLeave && random.Next(0, 25) == 0) {
                SomebodyLeaves(game);
            } else if (game.permissions.CanEndTurn(player)) {
                game.actions.EndTurn(player);
                // The rival takes one card after a solo turn, unless that turn ended the game.
                cardsTakenByRival += isSolo() && !game.state.hasGameEnded() ? 1 : 0;
            } else {
                Act(game);
            }
            // An ASSERT in a helper only returns from that helper; this wrapper stops the game as
            // well.
            ASSERT_NO_FATAL_FAILURE(CheckInvariants(game));
        }
        if (!playersLeave) {
            EXPECT_EQ(game.state.NumberOfCompletedPaintings(), 3 * GetParam());
        }
    }

    // Must stay above random: members are initialized in this order, and the generator takes its
    // seed from the device.
    TestEngine engine;
    KorvelUtilities::Base::Random random = KorvelUtilities::Base::Random::FromDevice();
    int cardsTakenByRival = 0;
};

} // namespace

TEST_P(RandomPlay, AlwaysEndsAndNeverLosesACardOrAToken) {
    // The first round is played without departures, so the full number of paintings is checked for
    // each table size.
    for (int round = 0; round < 3; ++round) {
        ASSERT_NO_FATAL_FAILURE(PlayGame(/*playersLeave=*/round > 0 && !isSolo()));
    }
}

// The end of the range is exclusive, giving 1 to 5 players.
INSTANTIATE_TEST_SUITE_P(Players, RandomPlay, testing::Range(1, 6), testing::PrintToStringParamName());
