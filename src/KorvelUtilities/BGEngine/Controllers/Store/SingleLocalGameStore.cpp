#include "KorvelUtilities/BGEngine/Controllers/Store/SingleLocalGameStore.h"

namespace KorvelUtilities::BGEngine {

namespace {

/// A five-seat game near its end, the largest kind, comes to about 5 KB: this leaves room for two hundred times that.
constexpr std::size_t maxLocalGameFileSize = 1 << 20;

} // namespace

SingleLocalGameStore::SingleLocalGameStore(std::filesystem::path dataPath, LocalGameDataSerializerPtr serializer)
    : FileStore(std::move(dataPath), maxLocalGameFileSize, std::move(serializer)) {}

void SingleLocalGameStore::SaveGame(const LocalGameData& gameData) {
    data() = gameData;
    Save();
}

std::optional<LocalGameData> SingleLocalGameStore::LoadGame() {
    Load();
    return data();
}

void SingleLocalGameStore::HandleDataDeserializationFailedDuringLoad() {
    ResetData();
    Delete();
}

} // namespace KorvelUtilities::BGEngine
