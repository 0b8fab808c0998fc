/*
 * Turns game ids into file names and back, and lists the game files in the local games folder and
 * the cache folder. A name consists of a prefix, the id and the extension, and both directions
 * apply the same check to the id, so a listed file yields an id from which its name can be built
 * again. An unfit id throws when a path is built and is passed over when files are listed. File
 * system errors are logged and not passed on.
 */
#include "KorvelUtilities/BGEngine/Controllers/Store/FileSystem.h"

#include "KorvelUtilities/Base/IO/File.h"
#include "KorvelUtilities/Logging/KVLog.h"

#include <algorithm>
#include <stdexcept>

namespace KorvelUtilities::BGEngine {

namespace {

constexpr std::string_view localGamePrefix = "local_game_";
constexpr std::string_view onlineGamePrefix = "online_game_";
constexpr std::string_view gameFileExtension = ".dat";
constexpr std::size_t maxGameIdLength = 64;

// Leaves out separators and dots, so an id can neither lead out of its folder nor alter the
// extension.
bool IsGameIdCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

std::string FilenameForGame(std::string_view prefix, const std::string& gameId) {
    if (!FileSystem::IsValidGameId(gameId)) {
        throw std::invalid_argument("This game id cannot be part of a file name");
    }
    return std::string(prefix).append(gameId).append(gameFileExtension);
}

std::optional<std::string> GameIdAfterPrefix(const FileSystem::Path& path, std::string_view prefix) {
    // For local_game_ab-1.dat the stem is local_game_ab-1 and the id is ab-1. The name
    // local_game_.dat leaves an empty id and gives no result.
    const std::string name = path.stem().string();
    if (path.extension() != gameFileExtension || !name.starts_with(prefix)) {
        return std::nullopt;
    }
    std::string gameId = name.substr(prefix.size());
    return FileSystem::IsValidGameId(gameId) ? std::optional(std::move(gameId)) : std::nullopt;
}

std::vector<FileSystem::Path> FindGames(const FileSystem::Path& folder, std::string_view prefix) {
    try {
        auto paths = Base::File::ListEntries(folder);
        std::erase_if(paths, [prefix](const auto& path) { return !GameIdAfterPrefix(path, prefix); });
        return paths;
    } catch (const std::system_error& error) {
        // The caller gets the same empty list as for a folder without games; only the log tells
        // the two apart.
        Logging::KVLog::LogException(error);
        return {};
    }
}

} // namespace

bool FileSystem::IsValidGameId(std::string_view gameId) {
    // An id of 64 characters passes and one of 65 does not.
    return !gameId.empty() && gameId.size() <= maxGameIdLength && std::ranges::all_of(gameId, IsGameIdCharacter);
}

FileSystem::Path FileSystem::LocalGamePathForGameWithId(const std::string& gameId) const {
    return localGamesDirectoryPath() / FilenameForGame(localGamePrefix, gameId);
}

FileSystem::Path FileSystem::LocalGamePathForCachedGameWithId(const std::string& gameId) const {
    return cacheDirectoryPath() / FilenameForGame(localGamePrefix, gameId);
}

FileSystem::Path FileSystem::OnlineGamePathForCachedGameWithId(const std::string& gameId) const {
    return cacheDirectoryPath() / FilenameForGame(onlineGamePrefix, gameId);
}

std::optional<std::string> FileSystem::GameIdFromPath(const Path& path) {
    // The two prefixes differ from the first letter, so at most one of them can match.
    const auto localGameId = GameIdAfterPrefix(path, localGamePrefix);
    return localGameId ? localGameId : GameIdAfterPrefix(path, onlineGamePrefix);
}

void FileSystem::CreateRequiredSubfolders() const {
    try {
        // Creates missing parent folders too, and does not fail when the folder is already there.
        std::filesystem::create_directories(cacheDirectoryPath());
    } catch (const std::system_error& error) {
        Logging::KVLog::LogException(error);
    }
}

// Active and cached local games share a prefix, so the folder alone tells them apart.
std::vector<FileSystem::Path> FileSystem::FindAllActiveLocalGamesPaths() const {
    return FindGames(localGamesDirectoryPath(), localGamePrefix);
}

std::vector<FileSystem::Path> FileSystem::FindAllCachedLocalGamesPaths() const {
    return FindGames(cacheDirectoryPath(), localGamePrefix);
}

std::vector<FileSystem::Path> FileSystem::FindAllCachedOnlineGamesPaths() const {
    return FindGames(cacheDirectoryPath(), onlineGamePrefix);
}

} // namespace KorvelUtilities::BGEngine
