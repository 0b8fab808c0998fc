#pragma once

#include "View/Scenes/MainMenuScene/Profile/History/GamePreviewData.h"
#include "View/UICalculators/PaintingData.h"

class AppDependencies;

enum class GamesPreviewType { BestGames, RecentGames };

/// Merges the user's local and online past games, which the server lists apart.
namespace GameHistory {

/// Those that the cache holds, the best or the newest first. Of two that are level, the local one comes first.
std::vector<GamePreviewData> List(const AppDependencies& app, GamesPreviewType type);

/// The user's painting with the most ribbons, from the game that heads such a list. Here an online game wins a tie, and
/// a local game has to have points, or a date, to count.
std::optional<PaintingData> FeaturedPainting(const std::vector<GamePreviewData>& games, GamesPreviewType type);

} // namespace GameHistory
