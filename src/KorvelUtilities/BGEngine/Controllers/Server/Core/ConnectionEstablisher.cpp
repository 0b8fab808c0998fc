/*
 * Opens the socket and opens it again after a loss, at a pace set by the pacer. The socket's
 * events first inform the pacer and then, together with the app's and the network's changes, lead
 * to a check whether a connection is needed. If it is, the attempt starts at once or waits on a
 * single timer. Going inactive or losing the network cancels that timer and closes the socket. The
 * subscriptions and the timer share one dispose bag.
 */
#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ConnectionEstablisher.h"

#include "KorvelUtilities/Application/ApplicationEvents.h"
#include "KorvelUtilities/Application/Reachability.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/Core/ObservableWebSocket.h"
#include "KorvelUtilities/Logging/KVLog.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Scheduler.h"
#include "Platform/Streams/Timers.h"

#include <fmt/format.h>

namespace KorvelUtilities::Server {

using Application::ApplicationEvents;
using Application::Reachability;
using Logging::KVLog;
using Signal = Platform::Observable<Platform::Unit>;

namespace {

/// Should even fresh clients refuse to start, that counts as a failed attempt, and a paced one follows.
constexpr int maxImmediateAttempts = 3;

// The one clock for everything the pacer is told or asked, as its times are compared with each
// other.
double Now() {
    return Platform::Engine::Current().scheduler().now();
}

} // namespace

ConnectionEstablisher::ConnectionEstablisher(ObservableWebSocket& socket, ConnectionConfiguration configuration)
    : socket_(socket), configuration_(configuration) {}

// Passes on every opening, even of a connection that the pacer will later count as a failure for
// ending too soon.
Signal ConnectionEstablisher::connectionEstablished() const {
    return socket_.connectionOpened();
}

/// A client that is connecting or open ignores a connect, so only a connect on any other begins an attempt.
void ConnectionEstablisher::EstablishConnection() {
    // This attempt replaces a waiting one, whose timer would otherwise fire later for nothing.
    pendingAttempt_.Dispose();
    for (int attempt = 0; attempt < maxImmediateAttempts; ++attempt) {
        KVLog::Log("Connection establishing");
        // Read before the connect, which may itself change the state.
        const bool beginsAnAttempt = !isOpenOrConnecting();
        try {
            socket_.ConnectAsync();
            if (beginsAnAttempt) {
                pacer_.Attempted();
            }
            return;
        } catch (const std::exception& error) {
            KVLog::Log(
                fmt::format("Connection failed to establish. Error message: {}\nRebuilding socket", error.what()));
            // The replaced client will not report its attempts any more. Left in the pacer, they
            // would be taken for those of the new client, whose events would then be matched to
            // the wrong attempt.
            socket_.Rebuild();
            pacer_.Forget();
        }
    }
    // Three refusals count as one failure. From a fresh pacer the first wait is 0, so three more
    // connects follow at once; if they are refused too, the wait is `firstRetryDelay`, and the
    // timer takes over.
    pacer_.Refused(Now());
    ConnectWhenDue();
}

// A second call would double every handler, and one close would then remove two attempts from the
// pacer.
void ConnectionEstablisher::BeginConnectionManagament() {
    PaceAttempts();
    ManageConnectionState();
    PingPeriodically();
    LogConnectionEvents();
}

/// Subscribed before the reconnect triggers, so that the pacer has heard of an end before it is asked for a wait. The
/// pacer goes by these events alone: by the time one is heard, the socket may already be in the next attempt.
void ConnectionEstablisher::PaceAttempts() {
    socket_.connectionOpened().Subscribe(disposables_, [this] { pacer_.Opened(Now()); });
    socket_.connectionCutOff().Subscribe(disposables_, [this] { pacer_.CutOff(); });
    socket_.connectionErrored().Subscribe(disposables_, [this](const std::string&) { pacer_.Errored(Now()); });
    socket_.connectionClosed().Subscribe(disposables_, [this] { pacer_.Closed(Now()); });
}

void ConnectionEstablisher::ManageConnectionState() {
    const auto reconnectTriggers = Signal::Merge({ApplicationEvents::applicationDidBecomeActive(),
                                                  socket_.connectionClosed(), socket_.connectionErrored().AsUnit()});
    // The first check runs on subscribing, and finds work if the first `EstablishConnection` has
    // left the socket neither open nor connecting.
    reconnectTriggers.StartWith(Platform::unit)
        .SelectLatest([] { return Reachability::networkReachabilityChanged().StartWith(Platform::unit); })
        .Where([this] { return needsConnection(); })
        .Subscribe(disposables_, [this] { ConnectWhenDue(); });

    const auto networkLost =
        Reachability::networkReachabilityChanged().Where([] { return !Reachability::isNetworkReachable(); });
    ApplicationEvents::applicationDidBecomeInactive().MergeWith(networkLost).Subscribe(disposables_, [this] {
        pendingAttempt_.Dispose();
        if (isOpenOrConnecting()) {
            socket_.CloseAsync();
        }
    });
}

void ConnectionEstablisher::ConnectWhenDue() {
    // An error and a close of the same connection both lead here; the second leaves the running
    // timer as it is.
    if (pendingAttempt_.isActive()) {
        return;
    }
    const double wait = pacer_.WaitBeforeAttempt(Now());
    if (wait <= 0) {
        EstablishConnection();
        return;
    }
    KVLog::Log(fmt::format("Connection retry in {:.1f} s", wait));
    pendingAttempt_ = Platform::Timer(wait).Subscribe(disposables_, [this] {
        // Cleared so that a later call does not take this timer for one still waiting.
        pendingAttempt_ = {};
        // Asked again, since the network may have gone during the wait. If so, nothing is
        // scheduled, and the next trigger starts over.
        if (needsConnection()) {
            EstablishConnection();
        }
    });
}

void ConnectionEstablisher::PingPeriodically() {
    // The result is just logged; an unanswered ping starts no reconnect here.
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

bool ConnectionEstablisher::needsConnection() const {
    return Reachability::isNetworkReachable() && !isOpenOrConnecting();
}

bool ConnectionEstablisher::isOpenOrConnecting() const {
    const auto state = socket_.state();
    return state == Platform::WebSocketState::Open || state == Platform::WebSocketState::Connecting;
}

} // namespace KorvelUtilities::Server
