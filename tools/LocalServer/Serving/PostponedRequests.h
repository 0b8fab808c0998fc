#pragma once

#include "LocalServer/IMessageHandler.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace LocalServer {

/// The connections whose first requests wait for their password work, by sender and request id. A request that
/// waits for its hash has done nothing yet, so a copy of it that comes on another connection takes its place.
class PostponedRequests {
public:
    void Note(const std::string& sender, const std::string& requestId, ConnectionId id);
    void Forget(const std::string& sender, const std::string& requestId);
    /// The connection other than `id` where a copy of the request waits, if any.
    std::optional<ConnectionId> HolderBesides(ConnectionId id, const std::string& sender,
                                              const std::string& requestId) const;

private:
    std::map<std::pair<std::string, std::string>, ConnectionId> holders_;
};

} // namespace LocalServer
