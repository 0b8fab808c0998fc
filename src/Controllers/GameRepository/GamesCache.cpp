/*
 * Turns the server's stored records of finished games into live games, held in one map for online
 * games and one for local ones. A throttled sync signal leads to `Refresh`, which lists the
 * records not yet held, has workers read them, moves the readable ones into the maps, asks the
 * server's cache to delete unreferenced records and then notifies observers. The getters merely
 * look things up, so a game is found here only after a refresh has read it.
 */
#include "Controllers/GameRepository/GamesCache.h"

#include "Controllers/GameRepository/LocalGameRules.h"
#include "GameModel/GameDependencies.h"
#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/APIExtensions.h"
#include "KorvelUtilities/BGEngine/Controllers/Json/GameStateFormatter.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/ServerDependencies.h"
#include "KorvelUtilities/Base/Collections/DictionaryExtensions.h"
#include "KorvelUtilities/Json/VersionedSerializer.h"
#include "KorvelUtilities/Logging/KVLog.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Workers.h"

using KorvelUtilities::Base::TryGetValue;
using KorvelUtilities::Base::TryGetValueOrDefault;

namespace {

constexpr double refreshDelaySeconds = 0.2;

// Answers the ids for which the predicate is false: of a, b and c, with only b possibly
// referenced, a and c come back. The list is taken by value because it is filtered in place.
std::vector<std::string> Unreferenced(std::vector<std::string> gameIds,
                                      const std::function<bool(const std::string&)>& mayBeReferenced) {
    std::erase_if(gameIds, mayBeReferenced);
    return gameIds;
}

} // namespace

/// One game for a worker to read.
struct GamesCache::ReadJob {
    std::string gameId;
    bool isLocal;
    KorvelUtilities::Json::JsonTree json;
    // Created while the jobs are being listed, so each job brings its own game for a worker to
    // fill.
    FinishedGame game{GameDependencies::Create(), std::nullopt};
    std::optional<std::string> error = std::nullopt;
};

GamesCache::GamesCache(ServerDependencies& server, const GameStateFormatter& gameStateFormatter,
                       KorvelUtilities::BGEngine::LocalGameDataSerializerPtr localGameDataSerializer)
    : server_(server), gameStateFormatter_(gameStateFormatter),
      localGameDataSerializer_(std::move(localGameDataSerializer)) {}

void GamesCache::StartCachingHistoricalGames() {
    // The callback uses `this`, so the subscription goes into `disposables_`. That is the last
    // member declared and therefore the first destroyed, before the maps and the subject that a
    // refresh touches.
    server_.cache.gameStatesSyncedWithServer().Throttle(refreshDelaySeconds).Subscribe(disposables_, [this] {
        Refresh();
    });
}

std::shared_ptr<GameDependencies> GamesCache::GameDependenciesForOnlineGameWithId(const std::string& gameId) const {
    // An id that is not held yields an empty `FinishedGame`, whose pointer is null.
    return TryGetValueOrDefault(onlineGames_, gameId, {}).dependencies;
}

std::shared_ptr<GameDependencies> GamesCache::GameDependenciesForLocalGameWithId(const std::string& gameId) const {
    return TryGetValueOrDefault(localGames_, gameId, {}).dependencies;
}

std::optional<LocalGameData> GamesCache::LocalGameDataForGameWithId(const std::string& gameId) const {
    return TryGetValueOrDefault(localGames_, gameId, {}).localGameData;
}

std::optional<APIGameState> GamesCache::APIGameStateForOnlineGameWithId(const std::string& gameId) const {
    // Looks in the server's cache and not in the maps, so it can also answer for a game whose
    // state could not be read.
    return TryGetValue(server_.cache.cachedHistoricalOnlineGameStates(), gameId);
}

void GamesCache::Refresh() {
    // Without a user no game is referenced, and the whole cache would go.
    if (server_.userStateController.isUserInitialized()) {
        DeserializeAndCacheMissingGames();
        ClearUnreferencedGamesFromCache();
        // Comes last, so that observers who react by asking for a game already find the new ones.
        gamesSyncedWithServer_.OnNext();
    }
}

void GamesCache::DeserializeAndCacheMissingGames() {
    auto jobs = ListMissingGames();
    // Each worker writes to its own `jobs[i]` and nowhere else. The maps change after the wait, on
    // the calling thread, and so need no lock.
    Platform::Engine::Current().workers().RunAndWait(jobs.size(), [&](std::size_t i) { Read(jobs[i]); });
    for (auto& job : jobs) {
        // A failed game enters neither map, so as long as its record stays in the cache, each
        // later refresh lists, tries and logs it again.
        if (job.error) {
            KorvelUtilities::Logging::KVLog::LogError("UnreadableFinishedGame",
                                                      "gameId: " + job.gameId + ". " + *job.error);
        } else {
            (job.isLocal ? localGames_ : onlineGames_).emplace(job.gameId, std::move(job.game));
        }
    }
}

std::vector<GamesCache::ReadJob> GamesCache::ListMissingGames() const {
    std::vector<ReadJob> jobs;
    for (const auto& [gameId, record] : server_.cache.cachedHistoricalOnlineGameStates()) {
        // A record without a private state for this user is passed over silently; that is not an
        // error.
        const auto privateState = APIExtensions::PrivateState(record, server_.userStateController.userId());
        if (privateState && !IsOnlineGameReadyToUse(gameId)) {
            jobs.push_back({gameId, /*isLocal=*/false, privateState->gameState});
        }
    }
    for (const auto& [gameId, json] : server_.cache.cachedHistoricalLocalGameStates()) {
        if (!IsLocalGameReadyToUse(gameId)) {
            // This JSON is the whole local game data, whereas an online job carries a game state
            // alone. `Read` chooses its deserializer by `isLocal` for that reason.
            jobs.push_back({gameId, /*isLocal=*/true, json});
        }
    }
    return jobs;
}

// Runs on a worker. A failure is noted in the job instead of being thrown, so one bad record does
// not stop the others from being read.
void GamesCache::Read(ReadJob& job) const {
    GameDependencies& game = *job.game.dependencies;
    try {
        if (job.isLocal) {
            job.game.localGameData = localGameDataSerializer_->DeserializeFromJObject(job.json);
            LoadLocalGameInto(game, job.game.localGameData.value(), gameStateFormatter_);
        } else {
            game.InfuseState(gameStateFormatter_.DeserializeGameStateFromJson(job.json, game));
        }
    } catch (const std::exception& error) {
        job.error = error.what();
    }
}

void GamesCache::ClearUnreferencedGamesFromCache() {
    auto& cache = server_.cache;
    const auto& user = server_.userStateController;
    // Both lists are complete before the deletion starts. Local games are judged against the
    // active profile, online ones against the user.
    cache.DeleteGamesFromCache(
        Unreferenced(cache.cachedHistoricalLocalGameStates().keys(),
                     [&user](const std::string& gameId) { return user.MayReferToLocalGameOfActiveProfile(gameId); }),
        Unreferenced(cache.cachedHistoricalOnlineGameStates().keys(),
                     [&user](const std::string& gameId) { return user.MayReferToOnlineGame(gameId); }));
}
