#pragma once

#include "KorvelUtilities/BGEngine/Controllers/Server/API/APIGameRecords.h"
#include "Platform/Streams/Subject.h"

#include <map>

namespace KorvelUtilities::Server {
class ServerClock;
}

namespace KorvelUtilities::BGEngine {

class FileSystem;

/// The user's finished games as the server returned them, in memory and in the cache folder, and the names of other
/// players, in memory only. A game that cannot be written is logged and stays in memory.
class ServerCache {
public:
    using Usernames = Base::OrderedMap<std::string, std::string>;
    using OnlineGames = Base::OrderedMap<std::string, Server::APIGameState>;
    using LocalGames = Base::OrderedMap<std::string, Json::JsonTree>;

    ServerCache(const FileSystem& fileSystem, const Server::ServerClock& serverClock);

    const std::map<std::string, std::string>& cachedUsernames() const { return cachedUsernames_; }
    void CacheUsernames(const Usernames& usernames);
    Platform::Observable<Platform::Unit> usernamesUpdated() const { return usernamesUpdated_; }

    const OnlineGames& cachedHistoricalOnlineGameStates() const { return onlineGames_; }
    const LocalGames& cachedHistoricalLocalGameStates() const { return localGames_; }

    /// Each once.
    std::vector<std::string> playerIdsInCachedHistoricalOnlineGames() const;

    /// A file that cannot be read is deleted, so that its game is fetched again.
    void LoadCachedHistoricalGamesFromDisk();

    /// Takes the games that were missing, which may be none, and signals `gameStatesSyncedWithServer`.
    void CacheGameStates(const std::vector<Server::APIGameState>& onlineGameStates, const LocalGames& localGameStates);
    void DeleteGamesFromCache(const std::vector<std::string>& localGameIds,
                              const std::vector<std::string>& onlineGameIds);
    Platform::Observable<Platform::Unit> gameStatesSyncedWithServer() const { return gameStatesSyncedWithServer_; }

private:
    const FileSystem& fileSystem_;
    const Server::ServerClock& serverClock_;
    std::map<std::string, std::string> cachedUsernames_;
    OnlineGames onlineGames_;
    LocalGames localGames_;
    Platform::Subject<> usernamesUpdated_;
    Platform::Subject<> gameStatesSyncedWithServer_;
};

} // namespace KorvelUtilities::BGEngine
