#pragma once

#include "Platform/Streams/Observable.h"

namespace KorvelUtilities::Server {

class ObservableWebSocket;

struct ConnectionConfiguration {
    /// In seconds.
    double pingInterval = 0;

    static const ConnectionConfiguration normal;
};

inline constexpr ConnectionConfiguration ConnectionConfiguration::normal{.pingInterval = 20};

/// Keeps the connection up while the app is in the foreground and the network is reachable.
/// It reconnects as soon as it hears of a failure: the platform's client paces those reports.
class ConnectionEstablisher {
public:
    ConnectionEstablisher(ObservableWebSocket& socket, ConnectionConfiguration configuration);

    /// Fires at the first opening and at every reconnection.
    Platform::Observable<Platform::Unit> connectionEstablished() const;

    /// Starts connecting; the outcome arrives later as the socket's events.
    void EstablishConnection();

    /// Called once, after the first `EstablishConnection`.
    void BeginConnectionManagament();

    /// Disposing it stops all connection keeping.
    Platform::DisposeBag& disposables() { return disposables_; }

private:
    void ManageConnectionState();
    void PingPeriodically();
    void LogConnectionEvents();
    bool isOpenOrConnecting() const;

    ObservableWebSocket& socket_;
    ConnectionConfiguration configuration_;
    Platform::DisposeBag disposables_;
};

} // namespace KorvelUtilities::Server
