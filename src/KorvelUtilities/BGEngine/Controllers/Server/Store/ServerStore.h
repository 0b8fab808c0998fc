#pragma once

#include "KorvelUtilities/BGEngine/Controllers/Server/Store/ServerData.h"
#include "KorvelUtilities/Store/FileStore.h"

namespace Platform {
class IKeyStorage;
}

namespace KorvelUtilities::Server {

/// Keeps the login token on the device, encrypted. A file that does not decode just means that nobody is signed in;
/// one that cannot be read now, or not without its key, is left for a later run.
class ServerStore : public Store::FileStore<ServerData> {
public:
    ServerStore(std::filesystem::path dataPath, Platform::IKeyStorage& keyStorage);

    /// Requires `Load()`, as do the two below.
    const ServerData& serverData() const { return data().value(); }
    const std::optional<std::string>& loginToken() const { return serverData().loginToken; }

    /// Does not save.
    void SetLoginToken(std::optional<std::string> token) { data().value().loginToken = std::move(token); }

private:
    std::optional<ServerData> InitializeData() const override { return ServerData{}; }
    void HandleDataDeserializationFailedDuringLoad() override;
};

} // namespace KorvelUtilities::Server
