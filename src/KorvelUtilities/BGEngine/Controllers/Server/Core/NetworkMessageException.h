/*
 * Carries the status and request id of a refused request, both in the text of `what()` and as
 * separate values.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace KorvelUtilities::Server {

/// The server answered a request with a status other than success.
class NetworkMessageException : public std::runtime_error {
public:
    // The base is initialized before the members, so the text is built while both strings are
    // still whole; only then are they moved.
    NetworkMessageException(std::string status, std::string requestId)
        : std::runtime_error("Server returned an error message with status code: " + status +
                             " for request with id: " + requestId),
          status_(std::move(status)), requestId_(std::move(requestId)) {}

    const std::string& status() const { return status_; }
    const std::string& requestId() const { return requestId_; }

private:
    std::string status_;
    std::string requestId_;
};

} // namespace KorvelUtilities::Server
