#pragma once

#include "LocalServer/IMessageHandler.h"
#include "LocalServer/Net/Certificate.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

namespace LocalServer {

class PortTaken : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the listener allows its connections; the defaults are the server's.
struct ListenerBounds {
    /// A client opens one connection. A thousand are far more than this machine's players need, stay below the
    /// usual limit of 1,024 open files, where taking one more would fail, and hold a bounded memory: beyond their
    /// short messages, long ones are read a few at a time. Beyond them, a new connection takes the place of one that
    /// serves no player, or is turned away.
    std::size_t maxConnections = 1'000;
    /// A client gives up its connection after 10 s without the WebSocket open; so does the server.
    std::chrono::milliseconds handshakeWait = std::chrono::seconds(10);
    /// What the deadlines are reckoned by.
    std::function<std::chrono::steady_clock::time_point()> clock = std::chrono::steady_clock::now;
};

/// Serves a handler over secure WebSockets on loopback, from a thread of its own, for as long as it
/// lives. Nothing else may use the handler meanwhile; its wake-ups bring Resume onto that thread.
class TlsListener {
public:
    /// Port 0 picks a free one. Throws PortTaken when something else listens there.
    TlsListener(IMessageHandler& handler, const CertificateFiles& files, std::uint16_t port,
                ListenerBounds bounds = {});
    /// Cuts every connection.
    ~TlsListener();

    std::uint16_t port() const;

private:
    class Acceptor;

    std::unique_ptr<Acceptor> acceptor_;
};

} // namespace LocalServer
