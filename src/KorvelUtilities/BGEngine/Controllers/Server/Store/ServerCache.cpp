/*
 * Keeps finished games in two maps by id and mirrors them on disk, one file for a game. Loading
 * reads and parses the files on the workers, then fills the maps on the calling thread. Caching
 * updates the maps, writes the files and signals last, so that a listener finds the new games in
 * place. A game whose id is unfit for a file name lives in memory only.
 */
#include "KorvelUtilities/BGEngine/Controllers/Server/Store/ServerCache.h"

#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ServerClock.h"
#include "KorvelUtilities/BGEngine/Controllers/Store/FileSystem.h"
#include "KorvelUtilities/Base/Collections/Distinct.h"
#include "KorvelUtilities/Base/IO/DataCompressor.h"
#include "KorvelUtilities/Base/IO/File.h"
#include "KorvelUtilities/Json/JsonSerializer.h"
#include "KorvelUtilities/Logging/KVLog.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/StoredFileFault.h"
#include "Platform/Core/Workers.h"

namespace KorvelUtilities::BGEngine {

using Logging::KVLog;
using Path = FileSystem::Path;

namespace {

/// Each game came from the server in one message, which unpacks to no more than this.
constexpr std::size_t maxCachedGameFileSize = Base::DataCompressor::maxInflatedSize;

struct CacheFile {
    Path path;
    Json::JsonTree content;
};

/// A folder in a game's place stays, as it was not the cache's to remove.
void DeleteFile(const Path& path) {
    try {
        Base::File::Remove(path);
    } catch (const std::system_error&) {
    }
}

// Works in two stages. A task writes only to its own slot `games[i]`, so the tasks need no lock,
// and the map is touched only after RunAndWait has returned. A file that fails leaves its slot
// empty, and the map is not changed for it.
template <class Game>
void ReadFilesInto(Base::OrderedMap<std::string, Game>& gamesById, const std::vector<Path>& paths) {
    std::vector<std::optional<Game>> games(paths.size());
    Platform::Engine::Current().workers().RunAndWait(paths.size(), [&](std::size_t i) {
        std::string bytes;
        try {
            bytes = Base::File::ReadStoredFile(paths[i], maxCachedGameFileSize);
        } catch (const std::system_error& error) {
            // Not what the cache wrote, so not the cache's to delete.
            if (error.code() != std::errc::no_such_file_or_directory) {
                // A file that has gone since the paths were listed is passed over in silence.
                KVLog::LogStoredFileFault(error, Platform::StoredFileFate::leftAsItIs);
            }
            return;
        }
        try {
            // Text that does not parse, or does not fit Game, throws here and costs the file,
            // unlike a failed read above.
            games[i] = Json::FromJson<Game>(Json::JsonTree::ParseObject(bytes));
        } catch (const std::exception&) {
            Platform::SayStoredFileFault(Platform::LogKind::Warning, "Cannot understand " + paths[i].string(),
                                         Platform::StoredFileFate::removed);
            DeleteFile(paths[i]);
        }
    });
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (games[i]) {
            // Relies on a listed path yielding a game id, as value() throws on an empty optional.
            gamesById.insert_or_assign(FileSystem::GameIdFromPath(paths[i]).value(), std::move(*games[i]));
        }
    }
}

// Exceptions are caught inside the task, so one failed write is logged under its own message and
// does not keep the other files from being written.
void WriteFiles(const std::vector<CacheFile>& files) {
    Platform::Engine::Current().workers().RunAndWait(files.size(), [&](std::size_t i) {
        try {
            Base::File::WriteAllBytes(files[i].path, files[i].content.ToString());
        } catch (const std::exception& error) {
            KVLog::LogError("FinishedGameNotCached", error.what());
        }
    });
}

// Asked before a path is built from the id, which comes from outside the app.
bool MayBeStored(const std::string& gameId) {
    const bool isValid = FileSystem::IsValidGameId(gameId);
    if (!isValid) {
        KVLog::LogWarning("A finished game is not stored, because its id is not fit for a file name");
    }
    return isValid;
}

} // namespace

ServerCache::ServerCache(const FileSystem& fileSystem, const Server::ServerClock& serverClock)
    : fileSystem_(fileSystem), serverClock_(serverClock) {}

// Adds names and replaces known ones, but removes none. The signal follows even when `usernames`
// is empty.
void ServerCache::CacheUsernames(const Usernames& usernames) {
    for (const auto& [userId, username] : usernames) {
        cachedUsernames_.insert_or_assign(userId, username);
    }
    usernamesUpdated_.OnNext();
}

std::vector<std::string> ServerCache::playerIdsInCachedHistoricalOnlineGames() const {
    std::vector<std::string> playerIds;
    for (const auto& [gameId, game] : onlineGames_) {
        playerIds.insert(playerIds.end(), game.playersIds.begin(), game.playersIds.end());
    }
    // Games of A with B and of A with C collect A twice; the result holds the three ids once each.
    return Base::Distinct(playerIds);
}

// Merges into the maps: a game on disk replaces one in memory with the same id, and the others
// stay. No signal is sent.
void ServerCache::LoadCachedHistoricalGamesFromDisk() {
    ReadFilesInto(localGames_, fileSystem_.FindAllCachedLocalGamesPaths());
    ReadFilesInto(onlineGames_, fileSystem_.FindAllCachedOnlineGamesPaths());
}

void ServerCache::CacheGameStates(const std::vector<Server::APIGameState>& onlineGameStates,
                                  const LocalGames& localGameStates) {
    std::vector<CacheFile> files;
    // A copy, as the end time may be filled in; the map and the file then get the same completed
    // record.
    for (auto game : onlineGameStates) {
        // A game that this user left may still be running.
        game.timeEnded = game.timeEnded.value_or(serverClock_.currentTimestamp());
        onlineGames_.insert_or_assign(game.gameId, game);
        if (MayBeStored(game.gameId)) {
            files.push_back({fileSystem_.OnlineGamePathForCachedGameWithId(game.gameId), Json::ToJson(game)});
        }
    }
    for (const auto& [gameId, gameData] : localGameStates) {
        localGames_.insert_or_assign(gameId, gameData);
        if (MayBeStored(gameId)) {
            files.push_back({fileSystem_.LocalGamePathForCachedGameWithId(gameId), gameData});
        }
    }
    // The files are written, or their failures logged, before the listeners run.
    WriteFiles(files);
    gameStatesSyncedWithServer_.OnNext();
}

void ServerCache::DeleteGamesFromCache(const std::vector<std::string>& localGameIds,
                                       const std::vector<std::string>& onlineGameIds) {
    for (const auto& gameId : localGameIds) {
        localGames_.erase(gameId);
        // The game leaves memory whatever its id; the check only keeps a path from being built
        // from an id under which no file is written.
        if (FileSystem::IsValidGameId(gameId)) {
            DeleteFile(fileSystem_.LocalGamePathForCachedGameWithId(gameId));
        }
    }
    for (const auto& gameId : onlineGameIds) {
        onlineGames_.erase(gameId);
        if (FileSystem::IsValidGameId(gameId)) {
            DeleteFile(fileSystem_.OnlineGamePathForCachedGameWithId(gameId));
        }
    }
}

} // namespace KorvelUtilities::BGEngine
