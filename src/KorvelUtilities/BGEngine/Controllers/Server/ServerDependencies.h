#pragma once

#include "KorvelUtilities/BGEngine/Controllers/Server/API/ServerAccessPoint.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ServerClock.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/Store/ServerCache.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/User/UserAuthenticator.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/User/UserInfoUpdater.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/User/UserStateController.h"

namespace Platform {
class IKeyStorage;
class IWebSocketFactory;
} // namespace Platform

namespace KorvelUtilities::BGEngine {

/// Which server a client talks to, as whom and through what.
struct ServerEnvironment {
    std::string url;
    std::optional<std::string> deviceId;
    Platform::IWebSocketFactory& webSockets;
    Platform::IKeyStorage& keyStorage;
    bool isDevelopment = false;
};

/// Everything that the app does with the game server, wired into one stack.
class ServerDependencies {
    struct Transport;

public:
    /// Reads the stored login token, and connects nothing.
    ServerDependencies(const ServerEnvironment& environment, const FileSystem& fileSystem);
    ServerDependencies(const ServerDependencies&) = delete;
    ~ServerDependencies();

    /// Called once, when everybody who listens is in place.
    void ConnectAndMaintainConnection();

    /// Runs a request or follows a stream of pushes, and hands each game record to the user state. By default an
    /// error changes nothing.
    void StoreGameRecords(const Platform::Observable<Server::GameStateResponseData>& records, Platform::Owner owner,
                          std::function<void(std::exception_ptr)> onError = nullptr);

    /// Owns what must not outlast the stack.
    Platform::DisposeBag& lifetime() { return disposables_; }

    Server::ServerClock clock;
    ServerCache cache;
    UserStateController userStateController;

private:
    std::unique_ptr<Transport> transport_;

public:
    Server::ServerAccessPoint api;
    UserAuthenticator auth;
    UserInfoUpdater userInfoUpdater;

private:
    Platform::DisposeBag disposables_;
};

} // namespace KorvelUtilities::BGEngine
