#pragma once

#include "LocalServer/IMessageHandler.h"

#include <deque>
#include <optional>
#include <set>

namespace LocalServer {

/// Connections that have had a turn and have more to answer, in the order of their next turns.
class TurnLine {
public:
    void Join(ConnectionId id);
    bool Holds(ConnectionId id) const { return waiting_.contains(id); }
    bool empty() const { return line_.empty(); }
    std::optional<ConnectionId> TakeNext();

private:
    std::deque<ConnectionId> line_;
    std::set<ConnectionId> waiting_;
};

} // namespace LocalServer
