/*
 * Keeps one connection for each pair of sender and request id, so that a copy arriving elsewhere
 * finds the one that waits.
 */
#include "LocalServer/Serving/PostponedRequests.h"

namespace LocalServer {

void PostponedRequests::Note(const std::string& sender, const std::string& requestId, ConnectionId id) {
    // Emplace leaves an existing entry as it is, so Forget must come first when another connection
    // takes over.
    holders_.emplace(std::pair(sender, requestId), id);
}

void PostponedRequests::Forget(const std::string& sender, const std::string& requestId) {
    holders_.erase({sender, requestId});
}

std::optional<ConnectionId> PostponedRequests::HolderBesides(ConnectionId id, const std::string& sender,
                                                             const std::string& requestId) const {
    const auto holder = holders_.find({sender, requestId});
    if (holder == holders_.end() || holder->second == id) {
        return std::nullopt;
    }
    return holder->second;
}

} // namespace LocalServer
