#include "KorvelUtilities/BGEngine/Controllers/Server/Store/ServerStore.h"

#include "KorvelUtilities/Security/Encryption/KeyStorageEncryptor.h"

namespace KorvelUtilities::Server {

namespace {

/// The envelope of a token of a few dozen characters, with the forty bytes that sealing adds: a thousand times that
/// leaves room for any token a server may issue.
constexpr std::size_t maxTokenFileSize = 64 << 10;

} // namespace

ServerStore::ServerStore(std::filesystem::path dataPath, Platform::IKeyStorage& keyStorage)
    : FileStore(std::move(dataPath), maxTokenFileSize, std::make_shared<ServerDataSerializer>(),
                std::make_unique<Security::KeyStorageEncryptor>(keyStorage, "login-token")) {}

void ServerStore::HandleDataDeserializationFailedDuringLoad() {
    ResetData();
    Delete();
}

} // namespace KorvelUtilities::Server
