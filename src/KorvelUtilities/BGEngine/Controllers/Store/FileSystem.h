#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KorvelUtilities::BGEngine {

/// Names every file and folder that the app keeps on the device.
class FileSystem {
public:
    using Path = std::filesystem::path;

    explicit FileSystem(Path rootPath) : rootPath_(std::move(rootPath)) {}

    const Path& rootPath() const { return rootPath_; }
    const Path& localGamesDirectoryPath() const { return rootPath_; }
    Path cacheDirectoryPath() const { return rootPath_ / "cache"; }
    Path playerSettingsPath() const { return rootPath_ / "player_settings.dat"; }
    Path authDataPath() const { return rootPath_ / "auth.dat"; }

    /// Ids come from files and from the server, so only 1 to 64 letters, digits, '_' and '-' may reach a path.
    static bool IsValidGameId(std::string_view gameId);

    /// These throw `std::invalid_argument` for an id that is not valid.
    Path LocalGamePathForGameWithId(const std::string& gameId) const;
    Path LocalGamePathForCachedGameWithId(const std::string& gameId) const;
    Path OnlineGamePathForCachedGameWithId(const std::string& gameId) const;

    /// None for a file that is not named like a game's.
    static std::optional<std::string> GameIdFromPath(const Path& path);

    void CreateRequiredSubfolders() const;

    std::vector<Path> FindAllActiveLocalGamesPaths() const;
    std::vector<Path> FindAllCachedLocalGamesPaths() const;
    std::vector<Path> FindAllCachedOnlineGamesPaths() const;

private:
    Path rootPath_;
};

} // namespace KorvelUtilities::BGEngine
