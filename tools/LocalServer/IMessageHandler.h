#pragma once

#include "LocalServer/Wire/Payload.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace LocalServer {

/// Chosen by the transport, and never used for a second connection.
using ConnectionId = std::uint64_t;

struct Delivery {
    ConnectionId connection;
    Bytes payload;
};

/// A server as its transport sees it. All calls but SetWakeUp come from one thread, the serving thread.
class IMessageHandler {
public:
    virtual ~IMessageHandler() = default;

    /// Returns what to send in consequence, in order, on this connection and on others. What waits for
    /// slow work is sent later, through Resume.
    virtual std::vector<Delivery> Receive(ConnectionId connection, std::span<const std::uint8_t> payload) = 0;
    /// What the connection sent and the handler has not run is dropped: its client sends it again.
    virtual void Disconnect(ConnectionId connection) = 0;

    // A handler that hands no work to other threads needs neither of these.

    /// Goes on with what the slow work that has ended since lets go on, or with the next turn of a connection
    /// that has much to answer, and returns what to send.
    virtual std::vector<Delivery> Resume() { return {}; }
    /// From any thread. `wakeUp` may be called from any thread, and asks for Resume on the serving
    /// thread. None stops the calls, once a call under way has ended.
    virtual void SetWakeUp(std::function<void()> /*wakeUp*/) {}

    /// Whether the transport may read the connection's next message now. When not, it reads nothing more of it
    /// and asks again after each later call of the others.
    virtual bool MayRead(ConnectionId /*connection*/) { return true; }
    /// Whether the transport may read on in a long message of the connection now, however long it is. When not,
    /// the rest of it waits, and the transport asks again as for MayRead.
    virtual bool MayReadLong(ConnectionId connection) { return MayRead(connection); }
    /// The player whom the connection's messages are for, once one has signed in on it.
    virtual std::optional<std::string> UserOf(ConnectionId /*connection*/) { return std::nullopt; }
};

} // namespace LocalServer
