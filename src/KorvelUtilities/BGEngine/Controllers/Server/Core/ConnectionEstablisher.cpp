#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ConnectionEstablisher.h"

#include "KorvelUtilities/Application/ApplicationEvents.h"
#include "KorvelUtilities/Application/Reachability.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ObservableWebSocket.h"
#include "KorvelUtilities/Logging/KVLog.h"
#include "Platform/Streams/Timers.h"

#include <fmt/format.h>

namespace KorvelUtilities::Server {

using Application::ApplicationEvents;
using Application::Reachability;
using Logging::KVLog;
using Signal = Platform::Observable<Platform::Unit>;

namespace {

/// Should even fresh clients refuse to start, the next reconnect trigger tries again.
constexpr int maxImmediateAttempts = 3;

} // namespace

ConnectionEstablisher::ConnectionEstablisher(ObservableWebSocket& socket, ConnectionConfiguration configuration)
    : socket_(socket), configuration_(configuration) {}

Signal ConnectionEstablisher::connectionEstablished() const {
    return socket_.connectionOpened();
}

void ConnectionEstablisher::EstablishConnection() {
    for (int attempt = 0; attempt < maxImmediateAttempts; ++attempt) {
        KVLog::Log("Connection establishing");
        try {
            socket_.ConnectAsync();
            return;
        } catch (const std::exception& error) {
            KVLog::Log(
                fmt::format("Connection failed to establish. Error message: {}\nRebuilding socket", error.what()));
            socket_.Rebuild();
        }
    }
}

void ConnectionEstablisher::BeginConnectionManagament() {
    ManageConnectionState();
    PingPeriodically();
    LogConnectionEvents();
}

void ConnectionEstablisher::ManageConnectionState() {
    const auto reconnectTriggers = Signal::Merge({ApplicationEvents::applicationDidBecomeActive(),
                                                  socket_.connectionClosed(), socket_.connectionErrored().AsUnit()});
    reconnectTriggers.StartWith(Platform::unit)
        .SelectLatest([] { return Reachability::networkReachabilityChanged().StartWith(Platform::unit); })
        .Where([this] { return Reachability::isNetworkReachable() && !isOpenOrConnecting(); })
        .Subscribe(disposables_, [this] { EstablishConnection(); });

    const auto networkLost =
        Reachability::networkReachabilityChanged().Where([] { return !Reachability::isNetworkReachable(); });
    ApplicationEvents::applicationDidBecomeInactive()
        .MergeWith(networkLost)
        .Where([this] { return isOpenOrConnecting(); })
        .Subscribe(disposables_, [this] { socket_.CloseAsync(); });
}

void ConnectionEstablisher::PingPeriodically() {
    Platform::Interval(configuration_.pingInterval)
        .SelectMany([this] { return socket_.PingAsync(); })
        .Subscribe(disposables_,
                   [](bool didAnswer) { KVLog::Log(fmt::format("Ping success - {}", didAnswer ? "True" : "False")); });
}

void ConnectionEstablisher::LogConnectionEvents() {
    socket_.connectionClosed().Subscribe(disposables_, [] { KVLog::Log("Connection closed"); });
    socket_.connectionOpened().Subscribe(disposables_, [] { KVLog::Log("Connection opened"); });
    socket_.connectionErrored().Subscribe(
        disposables_, [](const std::string& message) { KVLog::Log("Connection errored. Error message: " + message); });
}

bool ConnectionEstablisher::isOpenOrConnecting() const {
    const auto state = socket_.state();
    return state == Platform::WebSocketState::Open || state == Platform::WebSocketState::Connecting;
}

} // namespace KorvelUtilities::Server
