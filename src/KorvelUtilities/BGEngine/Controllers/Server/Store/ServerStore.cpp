#include "KorvelUtilities/BGEngine/Controllers/Server/Store/ServerStore.h"

#include "KorvelUtilities/Security/Encryption/KeyStorageEncryptor.h"

namespace KorvelUtilities::Server {

ServerStore::ServerStore(std::filesystem::path dataPath, Platform::IKeyStorage& keyStorage)
    : FileStore(std::move(dataPath), std::make_shared<ServerDataSerializer>(),
                std::make_unique<Security::KeyStorageEncryptor>(keyStorage, "login-token")) {}

void ServerStore::HandleDataDeserializationFailedDuringLoad() {
    ResetData();
    Delete();
}

} // namespace KorvelUtilities::Server
