#pragma once

#include "GameModel/Domain/ArtCard/ArtCardIcon.h"
#include "GameModel/Domain/Player.h"

#include <functional>

class GameDependencies;

/// Whether a player has achieved something, judged from a game's final state alone.
using AchievementCondition = std::function<bool(const GameDependencies& game, const PlayerId& playerId)>;

/// Every number is a minimum.
namespace AchievementConditions {

AchievementCondition ScoreXPoints(int numberOfPoints);

/// Silver ribbons count; those beyond a Scoring Card's maximum do not.
AchievementCondition ScoreXBadges(int numberOfBadges);
AchievementCondition ScoreXSilverBadges(int numberOfSilverBadges);
AchievementCondition MaxOutAllScoringConditions();

AchievementCondition HaveXSameSymbolsOnASinglePainting(int numberOfSymbols, ArtCardIconElement element);
AchievementCondition ScoreXBadgesWithASinglePainting(int numberOfBadges);
AchievementCondition ScoreXSilverBadgesWithASinglePainting(int numberOfSilverBadges);
AchievementCondition MeetAllScoringConditionsWithASinglePainting();

} // namespace AchievementConditions
