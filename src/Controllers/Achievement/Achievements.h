#pragma once

#include "Controllers/Achievement/AchievementConditions.h"
#include "Texts/TextKey.h"

#include <span>
#include <string>
#include <string_view>

/// The text under which the server keeps an achievement, such as "ACH_SCORE_40_POINTS".
using AchievementId = std::string;

struct AchievementModel {
    AchievementId id;

    /// Titles are not translated.
    std::string title;
    Texts::TextKey descriptionKey;
    AchievementCondition isMet;
};

namespace Achievements {

inline constexpr std::string_view idPrefix = "ACH_";

/// The prefix and the title in capitals, its spaces turned into underscores.
AchievementId CreateId(std::string_view title);

/// In the order in which they are shown, judged and sent.
std::span<const AchievementModel> all();

/// Throws `std::out_of_range` for an unknown id.
const AchievementModel& WithId(const AchievementId& id);

/// Both answer "Unknown Achievement" for an unknown id. A description may hold icon keys in braces.
std::string TitleForAchievementId(const AchievementId& id);
std::string DescriptionForAchievementId(const AchievementId& id);

} // namespace Achievements
