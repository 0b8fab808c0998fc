/*
 * Builds finished sets of paintings directly, without playing, and asks which achievements they
 * earn. GameWith turns card titles into a game whose four scoring cards match the digits in the
 * constants' names. The first test evaluates the conditions alone; the second sends the unlocking
 * through a client and server and reads it back after a restart.
 */
#include "Controllers/Achievement/Achievements.h"
#include "Controllers/ClientsTest.h"

namespace {

using Painting = std::array<std::string, 3>;
using Titles = std::vector<std::string>;

const PlayerId painter{"p0"};

// The digits are a painting's ribbons for Repetition, Variety, Emphasis and Composition, and then its silver ones.
const Painting ribbons11110{"Precious", "Graceful", "Mess"};
// The last digit adds silver ribbons to the four others, so 11112 stands for six ribbons on one
// painting and 11113 for seven.
const Painting ribbons11111{"Precious", "Sudden", "Truth"};
const Painting ribbons11112{"Precious", "Curiosity", "Nightmare"};
const Painting ribbons11113{"Precious", "Attraction", "Adventure"};
const Painting ribbons21110{"Precious", "Corrupted", "Truth"};
const Painting ribbons00013{"Precious", "Sudden", "Purpose"};
const Painting ribbons00004{"Precious", "Moment", "Melancholy"};

std::shared_ptr<GameDependencies> GameWith(const std::vector<Painting>& paintings) {
    // The scoring cards stand in the order of the digits. Changing one changes what the painting
    // constants are worth.
    auto game = GameDependencies::CreateAndSetUpNewGame(
        {painter, {"p1"}}, {ScoringCardId("ScoringCard_Repetition"), ScoringCardId("ScoringCard_Variety"),
                            ScoringCardId("ScoringCard_Emphasis"), ScoringCardId("ScoringCard_Composition")});
    const auto card = [&](const std::string& title) {
        return game->gameEntities->ArtCardForId(ArtCardId("Art_" + title));
    };
    // The index numbers the player's paintings from 0, and each needs its own. The titles run from
    // the bottom card to the top one.
    for (int index = 0; const auto& [bottom, middle, top] : paintings) {
        game->gameStateController.CompletePaintingInProgress({card(bottom), card(middle), card(top)}, index++, painter);
    }
    return game;
}

struct EndOfGameAchievements : ClientsTest {};

TEST_F(EndOfGameAchievements, EachIsEarnedAtItsThresholdAndNotBelow) {
    // Neighbouring cases differ by little, so that each limit is met from both sides. Three times
    // 21110 makes 15 ribbons, but two lie beyond a maximum and the 13 left do not earn Ribbon
    // Hunter; 5 + 4 + 5 = 14 do.
    const struct {
        const char* story;
        std::vector<Painting> paintings;
        Titles earned;
    } cases[] = {
        {"three silver ribbons twice", {ribbons00013, ribbons00013}, {}},
        {"four and three silver ribbons", {ribbons00004, ribbons00013}, {"Rogue Artist", "Hidden Gem"}},
        {"six ribbons on a painting", {ribbons11112}, {"Jack of All Trades"}},
        {"seven ribbons on a painting", {ribbons11113}, {"Masterpiece", "Jack of All Trades"}},
        {"46 points", {ribbons11110, ribbons11110, ribbons11111}, {"Point Collector", "Jack of All Trades"}},
        {"fifteen ribbons, of which two are beyond a maximum",
         {ribbons21110, ribbons21110, ribbons21110},
         {"Point Collector", "Master Artist", "Critical Acclaim", "Jack of All Trades"}},
        {"a silver ribbon as the fourteenth",
         {ribbons21110, ribbons11110, ribbons11111},
         {"Point Collector", "Master Artist", "Ribbon Hunter", "Critical Acclaim", "Jack of All Trades"}},
        {"five Hue", {{"Peaceful", "Delicate", "Pride"}}, {"Color Master"}},
        {"five Shape", {{"Chosen", "Nature", "Truth"}}, {"Shape Master"}},
        {"five Texture", {{"Liberated", "Expanse", "Anxiety"}}, {"Texture Master"}},
        {"five Tone", {{"Peaceful", "Melancholy", "Perspective"}}, {"Tone Master"}},
    };
    for (const auto& [story, paintings, expected] : cases) {
        const auto game = GameWith(paintings);
        Titles earned;
        for (const auto& achievement : Achievements::all()) {
            if (achievement.isMet(*game, painter)) {
                earned.push_back(achievement.title);
            }
        }
        // The order counts too: titles are collected in the order of Achievements::all(), so the
        // expected lists must follow it.
        EXPECT_EQ(earned, expected) << story;
    }
}

TEST_F(EndOfGameAchievements, ReachTheServerOnceAndComeBackAfterARestart) {
    const auto game = GameWith({ribbons11110, ribbons11110, ribbons11110});
    // The second round repeats the unlocking after the first has been answered, and must send no
    // further request.
    for (int time = 0; time < 2; ++time) {
        ann().app().achievementController.UnlockEndOfGameAchievements(*game, painter);
        LetMessagesArrive();
    }
    EXPECT_EQ(ann().line().CountRequests("1037"), 1);

    ann().Restart();
    // The user has to be back before the achievements are read, or there would be nothing to
    // compare.
    ann().WaitForUser();
    auto unlocked = ann().user().unlockedAchievements();
    // Sorted because the order in which they come back does not matter here. The expected list is
    // in alphabetical order.
    std::ranges::sort(unlocked);
    EXPECT_EQ(unlocked,
              (std::vector<AchievementId>{"ACH_MEET_ALL_SCORING_CONDITIONS_WITH_1_PAINTING", "ACH_SCORE_40_POINTS"}));
}

} // namespace
