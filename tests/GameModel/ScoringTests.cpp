/*
 * Tests what paintings show, what they earn and how players are ranked. The rules are checked
 * twice over: on a few paintings with known results, and by counting the ribbons of each possible
 * painting per Scoring Card. The ranking and totals tests rig a dealt game with GivePaintings and
 * then ask the score calculator, which reads the current state.
 */
#include "GameModel/Gameplay/Calculators/RibbonCounter.h"
#include "GameModel/TestGame.h"

#include <gmock/gmock.h>

#include <map>

using namespace testing;

namespace {

// The order decides the badge: Repetition is Red, Emphasis Green, Style Blue and Variety Purple.
// Expected lists of ribbons below follow that order, with Silver fifth.
const std::vector<std::string> scoringCards{"Repetition", "Emphasis", "Style", "Variety"};

/// Five Shapes, and nothing else that those Scoring Cards want.
PaintingState TwoRepetitionRibbons(const TestGame& game) {
    return game.Painting("Divine", "Masked", "Imminent");
}

std::vector<PlayerId> Players(const std::vector<PlayerScoreData>& ranking) {
    std::vector<PlayerId> players;
    for (const PlayerScoreData& line : ranking) {
        players.push_back(line.playerId);
    }
    return players;
}

// Builds each ordered choice of three different cards, 60 * 59 * 58 = 205320 paintings. Order
// matters because upper cards hide parts of lower ones.
std::vector<VisibleSymbols> EveryPainting(const GameEntities& entities) {
    std::vector<VisibleSymbols> paintings;
    for (const ArtCardEntity& bottom : entities.artCards()) {
        for (const ArtCardEntity& middle : entities.artCards()) {
            for (const ArtCardEntity& top : entities.artCards()) {
                // Compares addresses, so the same card cannot be used twice in a painting.
                if (&bottom != &middle && &bottom != &top && &middle != &top) {
                    paintings.push_back(PaintingModel::SymbolsOnPainting({.artCards = {&bottom, &middle, &top}}));
                }
            }
        }
    }
    return paintings;
}

/// How many of the paintings earn no ribbon, one ribbon, two and so on.
std::vector<int> Histogram(const std::vector<VisibleSymbols>& paintings, const auto& countRibbons) {
    std::vector<int> histogram;
    for (const VisibleSymbols& painting : paintings) {
        const auto ribbons = static_cast<std::size_t>(countRibbons(painting));
        // Grows only when a higher count turns up, so the last entry is above zero and the length
        // shows the highest count reached. No paintings give an empty histogram.
        if (ribbons >= histogram.size()) {
            histogram.resize(ribbons + 1);
        }
        ++histogram[ribbons];
    }
    return histogram;
}

} // namespace

TEST(Painting, ShowsOnlyTheTopmostBandOfEachSwatch) {
    using enum ArtCardIconElement;
    const TestGame game(2);
    const PaintingState painting = game.Painting("Liberated", "Risky", "Innocent");
    // The Texture badge found below is missing from this list, which holds plain symbols only.
    EXPECT_THAT(PaintingModel::AllElementsOnPainting(painting), ElementsAre(Hue, Shape));
    EXPECT_THAT(PaintingModel::BadgesOnPainting(painting), ElementsAre(ArtCardIcon{ArtCardIconType::Badge, Texture}));

    // Null stands for an empty place and hides nothing, so the middle card shows all its symbols.
    const PaintingState begun{.artCards = {nullptr, game.Card("Truth"), nullptr}};
    EXPECT_THAT(PaintingModel::AllElementsOnPainting(begun), ElementsAre(Shape, Hue, Shape));
}

TEST(Scoring, APaintingEarnsItsRibbonsOnlyWhileItsPainterIsInTheGame) {
    TestGame game(2, {"Proximity"});
    const ScoreCalculator& scores = game.rules->scoreCalculator;
    // The single title given to the game is its first pick, and that is the Red one.
    const ScoringCardEntity* proximity = game.state.ScoringCardForBadge(PointsBadgeType::Red);
    const PaintingState threePairs = game.Painting("Expanse", "Exploring", "Childhood");
    const PaintingState twoSilver = game.Painting("Precious", "Surrender", "Forbidden");
    game.GivePaintings(p0, threePairs);
    // A lambda, so that the second call asks the same questions after the player has left. The
    // middle figure is the points for completed paintings; the other two rate the painting handed
    // over, which for Silver was never given to the player.
    const auto earnings = [&] {
        return std::array{scores.BadgesForPainting(proximity, threePairs, p0), scores.CardScore(proximity, p0),
                          scores.SilverBadgesForPainting(twoSilver, p0)};
    };

    EXPECT_THAT(earnings(), ElementsAre(3, 8, 2));
    game.state.UpdatePlayerAbandonedGame(p0, true);
    EXPECT_THAT(earnings(), ElementsAre(0, 0, 0));
}

// The figures come from an independent model of the game.
TEST(Scoring, EveryPossiblePaintingEarnsWhatItShould) {
    // Entry n counts the paintings with n ribbons, so each row adds up to 205320. For Space, 3
    // paintings earn four ribbons: 130750 + 64474 + 9611 + 482 + 3 = 205320.
    const std::map<std::string_view, std::vector<int>> expected{
        {"Composition", {166440, 38880}},
        {"Consistency", {173215, 32105}},
        {"Emphasis", {123962, 81358}},
        {"Hierarchy", {126272, 79048}},
        {"Movement", {180451, 24514, 355}},
        {"Proximity", {150174, 49684, 5138, 324}},
        {"Proportion", {172313, 33007}},
        {"Repetition", {140832, 62179, 2309}},
        {"Space", {130750, 64474, 9611, 482, 3}},
        {"Style", {187657, 17663}},
        {"Symmetry", {132421, 65513, 7200, 186}},
        {"Variety", {172000, 33287, 33}},
    };
    // Computed once, as the twelve cards and Silver all rate the same paintings.
    const std::vector<VisibleSymbols> paintings = EveryPainting(*GameEntities::Create());

    for (const auto& [title, histogram] : expected) {
        const ScoringCardModel& card = Library::ScoringCard::WithId(ScoringCardId("ScoringCard_" + std::string(title)));
        const auto ribbons = [&](const auto& painting) { return RibbonCounter::Ribbons(card.condition, painting); };
        EXPECT_EQ(Histogram(paintings, ribbons), histogram) << title;
    }
    EXPECT_THAT(Histogram(paintings, RibbonCounter::SilverRibbons), ElementsAre(152962, 35025, 14800, 2274, 259));
}

TEST(Scoring, RibbonsAreCappedAfterSummingButSilverIsNot) {
    TestGame game(2, scoringCards);
    // Three paintings with two Red ribbons each make 6, which counts as 4 and brings 16 points.
    game.GivePaintings(p0, TwoRepetitionRibbons(game), 3);
    game.GivePaintings(p1, game.Painting("Precious", "Surrender", "Forbidden"), 3);

    EXPECT_EQ(game.scores.NumberAndScorePerBadgeTypeForPlayer(p0).at(PointsBadgeType::Red), (RibbonsAndPoints{4, 16}));
    // Three paintings with two Silver ribbons each keep all 6, worth 12 points. With the 11 points
    // for three Green ribbons the total is 23.
    EXPECT_THAT(game.scores.NumberAndScorePerBadgeTypeForPlayer(p1).values(),
                ElementsAre(FieldsAre(0, 0), FieldsAre(3, 11), FieldsAre(0, 0), FieldsAre(0, 0), FieldsAre(6, 12)));
    EXPECT_EQ(game.scores.TotalScoreForPlayer(p1), 23);
}

TEST(Scoring, UnfinishedPaintingsAndMissingScoringCardsEarnNothing) {
    TestGame game(2, scoringCards);
    const PaintingState painting = TwoRepetitionRibbons(game);
    // Lays the cards into the first painting without completing it.
    game.state.ApplyChanges([&](GameState& state) { state.playerStates.at(p0).paintingStates[0] = painting; });
    EXPECT_EQ(game.scores.TotalScoreForPlayer(p0), 0);
    // Rates the painting it is given, completed or not, so the two Red ribbons show here while the
    // total stays 0.
    EXPECT_THAT(game.scores.NumberOfBadgesPerPaintingForPlayer(p0, painting).values(), ElementsAre(2, 0, 0, 0, 0));

    // Now the painting is completed, so the zeros below can only come from the missing Red card.
    game.GivePaintings(p0, painting);
    game.state.UpdateScoringCardForBadgeType(nullptr, PointsBadgeType::Red);
    EXPECT_EQ(game.scores.TotalScoreForPlayer(p0), 0);
    EXPECT_THAT(game.scores.NumberOfBadgesPerPaintingForPlayer(p0, painting).values(), Each(0));
}

TEST(Ranking, GoesByScoreThenTokensAndThoseWhoLeftComeLast) {
    const PlayerId p3{"p3"};
    const PlayerId p4{"p4"};
    TestGame game(5, scoringCards);
    // These four have equal ribbons, which leaves the order among them to tokens and to who has
    // left. Only p3 scores nothing.
    for (const PlayerId& player : {p0, p1, p2, p4}) {
        game.GivePaintings(player, TwoRepetitionRibbons(game));
    }
    game.state.UpdateInspirationTokens(3, p2);
    game.state.UpdateInspirationTokens(9, p3);
    // The most tokens of all go to the player who leaves, to show that leaving outweighs them.
    game.state.UpdateInspirationTokens(10, p4);
    game.state.UpdatePlayerAbandonedGame(p4, true);

    // Both p0 and p1 still hold the 4 tokens they were dealt and tie, with p1 listed first. Then
    // comes p2 with 3 tokens, and p3, whose 9 tokens do not make up for a score of 0.
    EXPECT_THAT(Players(game.scores.OrderPlayersByScore()), ElementsAre(p1, p0, p2, p3, p4));
    // A full tie is shared, so both win.
    EXPECT_THAT(Players(game.scores.CalculateWinners()), ElementsAre(p1, p0));
    EXPECT_EQ(game.scores.TotalScoreForPlayer(p4), 0);
    EXPECT_THAT(game.scores.NumberOfBadgesPerPaintingForPlayer(p4, TwoRepetitionRibbons(game)).values(), Each(0));

    // With everybody gone there is no winner, not even the one with the best paintings.
    game.rules->gameProgressAdvancer.AbandonPlayers({p0, p1, p2, p3});
    EXPECT_THAT(game.scores.CalculateWinners(), IsEmpty());
}
