#pragma once

#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ConnectionPacer.h"
#include "Platform/Streams/Observable.h"

namespace KorvelUtilities::Server {

class ObservableWebSocket;

/// In seconds.
struct ConnectionConfiguration {
    double pingInterval = 0;
    /// The wait after the second failure in a row; it doubles with each further one, up to the longest.
    double firstRetryDelay = 0;
    double longestRetryDelay = 0;
    /// How long a connection must stay open to end a row of failures.
    double healthyAfter = 0;

    static const ConnectionConfiguration normal;
};

/// A server that hangs up on every connection just after it has become healthy is called six times a minute, half as
/// often as one that refuses every connection. A connection that has lasted ten seconds has shown the server to work,
/// so its loss is retried at once.
inline constexpr ConnectionConfiguration ConnectionConfiguration::normal{
    .pingInterval = 20, .firstRetryDelay = 1, .longestRetryDelay = 5, .healthyAfter = 10};

/// Keeps the connection up while the app is in the foreground and the network is reachable. Whatever asks for a new
/// attempt, be it a failure, the app's return or the network's, the attempts are spaced out by one pacer.
class ConnectionEstablisher {
public:
    ConnectionEstablisher(ObservableWebSocket& socket, ConnectionConfiguration configuration);

    /// Fires at the first opening and at every reconnection.
    Platform::Observable<Platform::Unit> connectionEstablished() const;

    /// Starts connecting at once; the outcome arrives later as the socket's events.
    void EstablishConnection();

    /// Called once, after the first `EstablishConnection`.
    void BeginConnectionManagament();

    /// Disposing it stops all connection keeping.
    Platform::DisposeBag& disposables() { return disposables_; }

private:
    void PaceAttempts();
    void ManageConnectionState();
    void PingPeriodically();
    void LogConnectionEvents();
    /// Connects as soon as the pacer allows, unless an attempt is already waiting.
    void ConnectWhenDue();
    bool needsConnection() const;
    bool isOpenOrConnecting() const;

    ObservableWebSocket& socket_;
    ConnectionConfiguration configuration_;
    ConnectionPacer pacer_{configuration_};
    Platform::Subscription pendingAttempt_;
    Platform::DisposeBag disposables_;
};

} // namespace KorvelUtilities::Server
