#pragma once

#include "KorvelUtilities/BGEngine/Controllers/Server/Store/ServerData.h"
#include "KorvelUtilities/Store/FileStore.h"

namespace Platform {
class IKeyStorage;
}

namespace KorvelUtilities::Server {

/// Keeps the login token on the device, encrypted. An unreadable file just means that nobody is signed in.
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
