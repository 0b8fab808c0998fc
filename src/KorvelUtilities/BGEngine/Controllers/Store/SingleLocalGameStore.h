#pragma once

#include "KorvelUtilities/BGEngine/Model/LocalGameData.h"
#include "KorvelUtilities/Store/FileStore.h"

namespace KorvelUtilities::BGEngine {

/// The file of one unfinished local game. A file that makes no sense is deleted, and a missing one stays missing.
class SingleLocalGameStore final : public Store::FileStore<LocalGameData> {
public:
    SingleLocalGameStore(std::filesystem::path dataPath, LocalGameDataSerializerPtr serializer);

    void SaveGame(const LocalGameData& gameData);
    std::optional<LocalGameData> LoadGame();

private:
    void HandleDataDeserializationFailedDuringLoad() override;
    std::optional<LocalGameData> InitializeData() const override { return std::nullopt; }
};

} // namespace KorvelUtilities::BGEngine
