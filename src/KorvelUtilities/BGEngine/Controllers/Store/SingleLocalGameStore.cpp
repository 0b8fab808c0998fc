#include "KorvelUtilities/BGEngine/Controllers/Store/SingleLocalGameStore.h"

#include "KorvelUtilities/Logging/KVLog.h"

namespace KorvelUtilities::BGEngine {

SingleLocalGameStore::SingleLocalGameStore(std::filesystem::path dataPath, LocalGameDataSerializerPtr serializer)
    : FileStore(std::move(dataPath), std::move(serializer)) {}

void SingleLocalGameStore::SaveGame(const LocalGameData& gameData) {
    data() = gameData;
    Save();
}

std::optional<LocalGameData> SingleLocalGameStore::LoadGame() {
    Load();
    return data();
}

void SingleLocalGameStore::HandleDataDeserializationFailedDuringLoad() {
    Logging::KVLog::LogWarning("Deleting an unreadable saved game: " + dataPath().filename().string());
    ResetData();
    Delete();
}

} // namespace KorvelUtilities::BGEngine
