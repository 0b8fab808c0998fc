/*
 * Holds the fixed table of achievements and answers questions about it by id. Each entry joins the
 * server's id, a title, a text key and the condition that judges a game. The lookups share one
 * linear search and differ in how they treat an id that is not in the table.
 */
#include "Controllers/Achievement/Achievements.h"

#include "GameModel/Domain/Library/Library.h"
#include "Texts/Texts.h"

#include <algorithm>
#include <cctype>

namespace Achievements {

namespace {

constexpr const char* unknownAchievement = "Unknown Achievement";

const AchievementModel* Find(const AchievementId& id) {
    // Only a view of the static table, so the pointer returned stays valid after this local is
    // gone. Null means the id is unknown.
    const auto achievements = all();
    const auto found = std::ranges::find(achievements, id, &AchievementModel::id);
    return found != achievements.end() ? &*found : nullptr;
}

} // namespace

AchievementId CreateId(std::string_view title) {
    AchievementId id = Library::StringId(idPrefix, title);
    // Capitalises the prefix along with the title, so "Point Collector" becomes
    // "ACH_POINT_COLLECTOR". Taking each letter as unsigned matters, because toupper is undefined
    // for negative values other than EOF.
    std::ranges::transform(id, id.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return id;
}

std::span<const AchievementModel> all() {
    using namespace AchievementConditions;
    using namespace Texts::UI::Profile;
    using enum ArtCardIconElement;

    // Built on the first call and kept for the rest of the program, which lets callers hold
    // pointers to its entries. The ids are written out and do not follow from the titles: "Point
    // Collector" has "ACH_SCORE_40_POINTS". Since the server knows achievements by these ids,
    // changing one cuts it off from what users have already unlocked.
    static const AchievementModel table[] = {
        {"ACH_SCORE_40_POINTS", "Point Collector", achievementScore40Points, ScoreXPoints(40)},
        {"ACH_SCORE_47_POINTS", "Master Artist", achievementScore47Points, ScoreXPoints(47)},
        {"ACH_SCORE_14_RIBBONS", "Ribbon Hunter", achievementScore14Ribbons, ScoreXBadges(14)},
        {"ACH_SCORE_7_SILVER_RIBBONS", "Rogue Artist", achievementScore7SilverRibbons, ScoreXSilverBadges(7)},
        {"ACH_MAX_OUT_ALL_SCORING_CONDITIONS", "Critical Acclaim", achievementMaxOutAllScoringConditions,
         MaxOutAllScoringConditions()},
        {"ACH_HAVE_5_HUE_ON_1_PAINTING", "Color Master", achievementHave5Hue,
         HaveXSameSymbolsOnASinglePainting(5, Hue)},
        {"ACH_HAVE_5_SHAPE_ON_1_PAINTING", "Shape Master", achievementHave5Shape,
         HaveXSameSymbolsOnASinglePainting(5, Shape)},
        {"ACH_HAVE_5_TEXTURE_ON_1_PAINTING", "Texture Master", achievementHave5Texture,
         HaveXSameSymbolsOnASinglePainting(5, Texture)},
        {"ACH_HAVE_5_TONE_ON_1_PAINTING", "Tone Master", achievementHave5Tone,
         HaveXSameSymbolsOnASinglePainting(5, Tone)},
        {"ACH_SCORE_7_RIBBONS_WITH_1_PAINTING", "Masterpiece", achievementScore7Badges,
         ScoreXBadgesWithASinglePainting(7)},
        {"ACH_SCORE_4_SILVER_RIBBONS_WITH_1_PAINTING", "Hidden Gem", achievementScore4Silver,
         ScoreXSilverBadgesWithASinglePainting(4)},
        {"ACH_MEET_ALL_SCORING_CONDITIONS_WITH_1_PAINTING", "Jack of All Trades", achievementMeetAllScoringConditions,
         MeetAllScoringConditionsWithASinglePainting()},
    };
    return table;
}

const AchievementModel& WithId(const AchievementId& id) {
    const auto* achievement = Find(id);
    if (!achievement) {
        // For callers that need the entry itself and have no fallback; the two text lookups below
        // do not throw for an unknown id.
        throw std::out_of_range("There is no achievement " + id);
    }
    return *achievement;
}

std::string TitleForAchievementId(const AchievementId& id) {
    const auto* achievement = Find(id);
    return achievement ? achievement->title : unknownAchievement;
}

std::string DescriptionForAchievementId(const AchievementId& id) {
    const auto* achievement = Find(id);
    // The text is looked up at each call, as the table holds only its key.
    return achievement ? Texts::Value(achievement->descriptionKey) : unknownAchievement;
}

} // namespace Achievements
