/*
 * Gathers the user's finished local and online games into one ranked list, and picks a painting to
 * feature from it. `List` takes the best or the recent ids, skips games that the cache does not
 * have ready, and sorts the rest by points or end date. `FeaturedPainting` relies on that order,
 * so it needs a list made for the same type.
 */
#include "View/Scenes/MainMenuScene/Profile/History/GameHistory.h"

#include "Controllers/AppDependencies.h"
#include "GameModel/GameDependencies.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/Core/UnixTime.h"
#include "View/UICalculators/PaintingDataCalculator.h"

namespace {

namespace UnixTime = KorvelUtilities::Server::UnixTime;

GamePreviewData LocalGamePreview(const GamesCache& cache, const std::string& gameId) {
    const auto game = cache.GameDependenciesForLocalGameWithId(gameId);
    // `value()` throws if the cache has no data for the game; `List` asks whether the game is
    // ready before it comes here.
    const LocalGameData data = cache.LocalGameDataForGameWithId(gameId).value();
    return {.gameType = GameType::Local,
            .dependencies = game,
            .playerUIInfoCalculator = PlayerUIInfoCalculator::CreateLocal(game, data.gameInfo),
            .thisPlayerId = data.gameInfo.gameOwner,
            .score = game->scoreCalculator.TotalScoreForPlayer(data.gameInfo.gameOwner),
            .gameEndDate = data.gameEndDate,
            .timerSetting = std::nullopt};
}

GamePreviewData OnlineGamePreview(const GamesCache& cache, const std::string& gameId, const PlayerId& user) {
    const auto game = cache.GameDependenciesForOnlineGameWithId(gameId);
    // Without a record, a default one stands in for it, so the preview is still made from the game
    // itself.
    const APIGameState record = cache.APIGameStateForOnlineGameWithId(gameId).value_or(APIGameState());
    const auto& timer = record.configuration.timer;
    return {.gameType = GameType::Online,
            .dependencies = game,
            .playerUIInfoCalculator = PlayerUIInfoCalculator::CreateOnline(game),
            .thisPlayerId = user,
            .score = game->scoreCalculator.TotalScoreForPlayer(user),
            .gameEndDate =
                record.timeEnded ? std::optional(UnixTime::UtcDateTimeForTimestamp(*record.timeEnded)) : std::nullopt,
            .timerSetting = timer ? std::optional(TimerSetting::FromAPITimerConfiguration(*timer)) : std::nullopt};
}

/// What a list of that type is ordered by; 0 for no points or no date.
double Rank(const GamePreviewData& game, GamesPreviewType type) {
    if (type == GamesPreviewType::BestGames) {
        return game.score;
    }
    // A game without an end date counts as ended at the start of Unix time, which ranks it 0,
    // behind any dated game since then.
    return UnixTime::TimestampFromDateTime(game.gameEndDate.value_or(UnixTime::unixEpochStart));
}

// Picks the painting with the most ribbons, summed over all its badges; on a tie the first one
// wins. Ribbons of 2, 0 and 3 make 5 and beat a painting with 4 of a single badge. The result is
// made anew from the painting's state, without its scores.
PaintingData BestPainting(const GamePreviewData& game) {
    const auto ribbonCount = [](const PaintingData& painting) {
        int count = 0;
        for (const int ribbons : painting.badgeScores.values()) {
            count += ribbons;
        }
        return count;
    };
    const auto paintings = PaintingDataCalculator(game.dependencies).CreateAllPaintingsData(game.thisPlayerId);
    return PaintingDataCalculator::CreatePaintingDataWithoutScores(
        std::ranges::max_element(paintings, {}, ribbonCount)->paintingState);
}

} // namespace

std::vector<GamePreviewData> GameHistory::List(const AppDependencies& app, GamesPreviewType type) {
    const UserStateController& user = app.server.userStateController;
    const bool isBest = type == GamesPreviewType::BestGames;

    std::vector<GamePreviewData> games;
    for (const auto& id : isBest ? user.topLocalGameIdsForActiveProfile() : user.recentLocalGameIdsForActiveProfile()) {
        if (app.gamesCache.IsLocalGameReadyToUse(id)) {
            games.push_back(LocalGamePreview(app.gamesCache, id));
        }
    }
    for (const auto& id : isBest ? user.topOnlineGameIds() : user.recentOnlineGameIds()) {
        if (app.gamesCache.IsOnlineGameReadyToUse(id)) {
            games.push_back(OnlineGamePreview(app.gamesCache, id, PlayerId(user.userId())));
        }
    }
    // Sorts from the highest rank down. The sort is stable, so games of equal rank stay in the
    // order they were gathered: local ones before online ones, each in the order of their ids.
    std::ranges::stable_sort(games, std::greater(), [type](const GamePreviewData& game) { return Rank(game, type); });
    return games;
}

std::optional<PaintingData> GameHistory::FeaturedPainting(const std::vector<GamePreviewData>& games,
                                                          GamesPreviewType type) {
    // The list is sorted, so its first game has the top rank; an empty list counts as 0.
    const double topRank = games.empty() ? 0 : Rank(games.front(), type);
    const auto online = std::ranges::find(games, GameType::Online, &GamePreviewData::gameType);
    // The first online game found is also the best-ranked one. It is featured only if it ties with
    // the top: with a local and an online game at 80 points each, the local one comes first in the
    // list but the online one is chosen. With the online game at 75, the local one is.
    if (online != games.end() && Rank(*online, type) >= topRank) {
        return BestPainting(*online);
    }
    // Without such an online game, a top rank of 0 means that there are no games, or only local
    // ones without points or a date, and nothing is featured.
    return topRank > 0 ? std::optional(BestPainting(games.front())) : std::nullopt;
}
