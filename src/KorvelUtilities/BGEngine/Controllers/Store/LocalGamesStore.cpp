/*
 * Keeps each unfinished local game in its own file, named after the game's id. Paths come from the
 * shared FileSystem, and each save or load goes through a SingleLocalGameStore made for that one
 * call, so no game data is held here between calls. Loading all games runs each file found through
 * the single-game load, so one bad file costs only that game.
 */
#include "KorvelUtilities/BGEngine/Controllers/Store/LocalGamesStore.h"

#include "KorvelUtilities/BGEngine/Controllers/Store/SingleLocalGameStore.h"
#include "KorvelUtilities/Base/IO/File.h"
#include "KorvelUtilities/Logging/KVLog.h"
#include "Platform/Core/StoredFileFault.h"

namespace KorvelUtilities::BGEngine {

using Logging::KVLog;

LocalGamesStore::LocalGamesStore(const FileSystem& fileSystem, LocalGameDataSerializerPtr localGameDataSerializer)
    : fileSystem_(fileSystem), localGameDataSerializer_(std::move(localGameDataSerializer)) {}

// An id that is not valid makes the path call throw inside the try, so it ends as a log entry just
// like a failed write; the caller is not told.
void LocalGamesStore::SaveGame(const LocalGameData& data) const {
    try {
        SingleLocalGameStore(fileSystem_.LocalGamePathForGameWithId(data.gameId), localGameDataSerializer_)
            .SaveGame(data);
    } catch (const std::exception& error) {
        KVLog::LogError("LocalGameNotSaved", error.what());
    }
}

std::optional<LocalGameData> LocalGamesStore::LoadGameWithId(const std::string& gameId) const {
    try {
        const auto path = fileSystem_.LocalGamePathForGameWithId(gameId);
        auto data = SingleLocalGameStore(path, localGameDataSerializer_).LoadGame();
        // The id inside the file must match the one its name was built from: a file for "a1" that
        // holds game "b2" is reported, kept and not loaded.
        if (data && data->gameId != gameId) {
            // Playing it would write to, and in the end delete, another game's file.
            Platform::SayStoredFileFault(Platform::LogKind::Error,
                                         "The saved game in " + path.string() + " belongs in another file",
                                         Platform::StoredFileFate::leftAsItIs);
            return std::nullopt;
        }
        return data;
    } catch (const std::exception& error) {
        KVLog::LogError("LocalGameNotLoaded", error.what());
        return std::nullopt;
    }
}

std::vector<LocalGameData> LocalGamesStore::LoadAllGames() const {
    std::vector<LocalGameData> games;
    for (const auto& path : fileSystem_.FindAllActiveLocalGamesPaths()) {
        // The file name supplies the id, so value() relies on each listed path being named like a
        // game's.
        if (auto data = LoadGameWithId(FileSystem::GameIdFromPath(path).value())) {
            games.push_back(std::move(*data));
        }
    }
    return games;
}

void LocalGamesStore::DeleteGameWithId(const std::string& gameId) const {
    try {
        Base::File::Remove(fileSystem_.LocalGamePathForGameWithId(gameId));
    } catch (const std::exception& error) {
        KVLog::LogError("LocalGameNotDeleted", error.what());
    }
}

// The id is checked first because building a path from a bad one throws, and there is no try here.
// The error_code overload likewise turns a disk error into false.
bool LocalGamesStore::GameWithIdExists(const std::string& gameId) const {
    std::error_code ignored;
    return FileSystem::IsValidGameId(gameId) &&
           std::filesystem::exists(fileSystem_.LocalGamePathForGameWithId(gameId), ignored);
}

} // namespace KorvelUtilities::BGEngine
