#pragma once

#include "KorvelUtilities/BGEngine/Controllers/Store/FileSystem.h"
#include "KorvelUtilities/BGEngine/Model/LocalGameData.h"

namespace KorvelUtilities::BGEngine {

/// The unfinished local games, a file each. Trouble with the disk is logged and never stops the game.
class LocalGamesStore {
public:
    LocalGamesStore(const FileSystem& fileSystem, LocalGameDataSerializerPtr localGameDataSerializer);

    void SaveGame(const LocalGameData& data) const;
    std::optional<LocalGameData> LoadGameWithId(const std::string& gameId) const;
    std::vector<LocalGameData> LoadAllGames() const;
    void DeleteGameWithId(const std::string& gameId) const;
    bool GameWithIdExists(const std::string& gameId) const;

private:
    const FileSystem& fileSystem_;
    LocalGameDataSerializerPtr localGameDataSerializer_;
};

} // namespace KorvelUtilities::BGEngine
