/*
 * Queues connections first come, first served, with a set beside the queue that keeps each from
 * standing in it twice.
 */
#include "LocalServer/Serving/TurnLine.h"

namespace LocalServer {

void TurnLine::Join(ConnectionId id) {
    if (waiting_.insert(id).second) {
        line_.push_back(id);
    }
}

std::optional<ConnectionId> TurnLine::TakeNext() {
    if (line_.empty()) {
        return std::nullopt;
    }
    const ConnectionId id = line_.front();
    line_.pop_front();
    // Without this the connection could not join again.
    waiting_.erase(id);
    return id;
}

} // namespace LocalServer
