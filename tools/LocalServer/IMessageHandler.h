#pragma once

#include "LocalServer/Wire/Payload.h"

#include <cstdint>
#include <span>
#include <vector>

namespace LocalServer {

/// Chosen by the transport, and never used for a second connection.
using ConnectionId = std::uint64_t;

struct Delivery {
    ConnectionId connection;
    Bytes payload;
};

/// A server as its transport sees it. All calls come from one thread.
class IMessageHandler {
public:
    virtual ~IMessageHandler() = default;

    /// Returns what to send in consequence, in order, on this connection and on others.
    virtual std::vector<Delivery> Receive(ConnectionId connection, std::span<const std::uint8_t> payload) = 0;
    virtual void Disconnect(ConnectionId connection) = 0;
};

} // namespace LocalServer
