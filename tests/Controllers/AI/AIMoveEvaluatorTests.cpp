/*
 * Pins down the numbers by which a computer player weighs its moves. CardPreferences rates one
 * card for one scoring card, given the hand; AIMoveEvaluator rates whole moves, taking a card or
 * making a painting, against the current state of the game. One evaluator is kept through each
 * test while paintings are added, so it must see those changes.
 */
#include "Controllers/AI/AIMoveEvaluator.h"
#include "Controllers/AI/CardPreferences.h"
#include "GameModel/TestGame.h"

#include <gtest/gtest.h>

TEST(CardPreferences, ValueACardForEachScoringCardGivenTheHand) {
    using namespace Library::ScoringCard;
    struct Case {
        const ScoringCardModel& scoringCard;
        std::string card;
        std::vector<std::string> hand;
        float value;
    };
    // The same card appears with different hands because the value depends on both. For emphasis,
    // Fragile falls from 1 to 0.5 once Dreams is held, while Heavy has 0 beside Dreams but 0.5
    // beside Peaceful.
    const Case cases[] = {
        {composition(), "Fragile", {}, 2},
        {composition(), "Fragile", {"Heavy"}, 0},
        {consistency(), "Precious", {"Sudden"}, 1.5F},
        {emphasis(), "Fragile", {}, 1},
        {emphasis(), "Peaceful", {}, 0.5F},
        {emphasis(), "Fragile", {"Dreams"}, 0.5F},
        {emphasis(), "Heavy", {"Dreams"}, 0},
        {emphasis(), "Heavy", {"Peaceful"}, 0.5F},
        {hierarchy(), "Heavy", {}, 2.5F},
        {hierarchy(), "Heavy", {"Sudden"}, 1.5F},
        {hierarchy(), "Precious", {}, 1.5F},  // A badge passes for its Element...
        {variety(), "Precious", {"Mess"}, 1}, // ...except here.
        {variety(), "Fragile", {"Mess"}, 1.5F},
        {movement(), "Corrupted", {"Sudden", "Dreams"}, 1.4F},
        {proportion(), "Heavy", {"Sudden"}, 1},
        {proximity(), "Wandering", {}, 1},
        {proximity(), "Obstacle", {"Sudden"}, 1.5F},
        {repetition(), "Masked", {"Heavy"}, 1},
        {repetition(), "Sudden", {"Heavy"}, 0},
        {style(), "Liberated", {"Mess"}, 1.5F},
        {space(), "Masked", {}, 0.5F},
        {space(), "Deep", {}, 1.5F}, // Its own swatch is not adjacent either.
        {symmetry(), "Fragile", {}, 8},
        {symmetry(), "Sudden", {"Divine"}, 6.5F},
        {symmetry(), "Fragile", {"Divine"}, 7},
    };

    const TestGame game(2);
    for (const auto& [scoringCard, card, hand, value] : cases) {
        EXPECT_FLOAT_EQ(CardPreferences(*game.Card(card), game.Cards(hand)).ValueFor(scoringCard), value)
            << card << " for " << scoringCard.id.ToString();
    }
}

TEST(AIMoveEvaluator, AScoringCardThatIsFullAddsNeitherPreferenceNorTokenValue) {
    TestGame game(2, {"Repetition", "Hierarchy", "Style", "Proximity"});
    const AIMoveEvaluator evaluator(*game.rules, p0);
    // A function rather than a number, as the same move is rated again after the paintings are
    // given.
    const auto value = [&] { return evaluator.EvaluateTakeArtCard(*game.Card("Fragile"), 3, 1); };
    // This is -0.3. Once one scoring card is full, the 0.5 is gone and 0.2 counts three times
    // instead of four, which makes -0.6.
    EXPECT_NEAR(value(), 0.5 - 4 * 0.2, 1e-6);

    game.GivePaintings(p0, game.Painting("Divine", "Masked", "Imminent"), 2);
    EXPECT_NEAR(value(), -3 * 0.2, 1e-6);
}

TEST(AIMoveEvaluator, APaintingIsWorthThePointsItAdds) {
    TestGame game(2, {"Repetition", "Emphasis", "Style", "Variety"});
    const AIMoveEvaluator evaluator(*game.rules, p0);
    EXPECT_EQ(evaluator.EvaluateCreatePainting(game.Painting("Precious", "Surrender", "Forbidden")), 1 + 2 * 2);

    const PaintingState twoPairsOfShapes = game.Painting("Divine", "Masked", "Imminent");
    // The total for equal paintings goes from 0 to 7 to 16 and then stays there, so the gains are
    // 7, 9 and 0.
    for (const float gain : {7.0F, 16.0F - 7.0F, 0.0F}) {
        // Rated before it is given, because the gain is measured against the paintings the player
        // already has.
        EXPECT_EQ(evaluator.EvaluateCreatePainting(twoPairsOfShapes), gain);
        game.GivePaintings(p0, twoPairsOfShapes);
    }
}
