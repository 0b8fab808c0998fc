#pragma once

#include "Controllers/EngineNames.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/API/APIGameRecords.h"
#include "KorvelUtilities/BGEngine/Model/GameTypes.h"
#include "KorvelUtilities/BGEngine/Model/LocalGameData.h"
#include "Platform/Streams/Subject.h"

#include <map>

/// The user's finished games, read once from the server's cache and ready for the history screens. An online game
/// shows this user's own last state of it. A game that cannot be read is logged and left out.
class GamesCache {
public:
    GamesCache(ServerDependencies& server, const GameStateFormatter& gameStateFormatter,
               KorvelUtilities::BGEngine::LocalGameDataSerializerPtr localGameDataSerializer);

    void StartCachingHistoricalGames();

    /// Fires after each refresh.
    Platform::Observable<Platform::Unit> gamesSyncedWithServer() const { return gamesSyncedWithServer_; }

    bool IsOnlineGameReadyToUse(const std::string& gameId) const { return onlineGames_.contains(gameId); }
    bool IsLocalGameReadyToUse(const std::string& gameId) const { return localGames_.contains(gameId); }

    /// These answer null, or none, for a game that is not held.
    std::shared_ptr<GameDependencies> GameDependenciesForOnlineGameWithId(const std::string& gameId) const;
    std::shared_ptr<GameDependencies> GameDependenciesForLocalGameWithId(const std::string& gameId) const;
    std::optional<LocalGameData> LocalGameDataForGameWithId(const std::string& gameId) const;
    std::optional<APIGameState> APIGameStateForOnlineGameWithId(const std::string& gameId) const;

private:
    struct FinishedGame {
        std::shared_ptr<GameDependencies> dependencies;

        /// Of a local game only.
        std::optional<LocalGameData> localGameData;
    };

    struct ReadJob;

    void Refresh();
    void DeserializeAndCacheMissingGames();
    std::vector<ReadJob> ListMissingGames() const;
    void Read(ReadJob& job) const;
    void ClearUnreferencedGamesFromCache();

    ServerDependencies& server_;
    const GameStateFormatter& gameStateFormatter_;
    KorvelUtilities::BGEngine::LocalGameDataSerializerPtr localGameDataSerializer_;
    std::map<std::string, FinishedGame> onlineGames_;
    std::map<std::string, FinishedGame> localGames_;
    Platform::Subject<> gamesSyncedWithServer_;
    Platform::DisposeBag disposables_;
};
