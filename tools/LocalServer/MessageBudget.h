#pragma once

#include "LocalServer/IMessageHandler.h"

#include <cstddef>
#include <map>

namespace LocalServer {

/// The memory that the messages of all connections hold together, waiting or unpacked, against one bound.
/// Once it is spent, the connections that hold more than their share of it read nothing more until there is room
/// again; the others, a new one among them, go on being read, but only their short messages.
class MessageBudget {
public:
    explicit MessageBudget(std::size_t bound) : bound_(bound) {}

    void Hold(ConnectionId connection, std::size_t bytes);
    void Release(ConnectionId connection, std::size_t bytes);
    /// Releases all that the connection holds.
    void Forget(ConnectionId connection);

    bool HasRoomFor(std::size_t bytes) const { return held_ + bytes <= bound_; }
    bool MayRead(ConnectionId connection) const;
    /// Once the budget is spent, what a long message brings would be held beyond it.
    bool MayReadLong() const { return held_ < bound_; }

private:
    std::size_t HeldBy(ConnectionId connection) const;

    std::size_t bound_;
    std::size_t held_ = 0;
    /// Only the connections that hold something.
    std::map<ConnectionId, std::size_t> heldBy_;
};

} // namespace LocalServer
