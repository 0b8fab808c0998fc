#include "LocalServer/MessageBudget.h"

#include <algorithm>

namespace LocalServer {

void MessageBudget::Hold(ConnectionId connection, std::size_t bytes) {
    if (bytes > 0) {
        heldBy_[connection] += bytes;
        held_ += bytes;
    }
}

void MessageBudget::Release(ConnectionId connection, std::size_t bytes) {
    const auto found = heldBy_.find(connection);
    if (found == heldBy_.end()) {
        return;
    }
    const std::size_t released = std::min(bytes, found->second);
    found->second -= released;
    held_ -= released;
    if (found->second == 0) {
        heldBy_.erase(found);
    }
}

void MessageBudget::Forget(ConnectionId connection) {
    Release(connection, HeldBy(connection));
}

bool MessageBudget::MayRead(ConnectionId connection) const {
    return held_ < bound_ || HeldBy(connection) * heldBy_.size() <= bound_;
}

std::size_t MessageBudget::HeldBy(ConnectionId connection) const {
    const auto found = heldBy_.find(connection);
    return found == heldBy_.end() ? 0 : found->second;
}

} // namespace LocalServer
