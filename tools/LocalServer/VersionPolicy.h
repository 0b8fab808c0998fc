#pragma once

#include <optional>
#include <string>

namespace LocalServer {

/// Which versions of the app, as dotted numbers, the server talks to.
struct VersionPolicy {
    bool Accepts(const std::string& appVersion) const;

    /// The messages of an older app are rejected.
    std::string oldestAccepted = "0";
    /// Announced, so that an older app can warn that it will need an update.
    std::optional<std::string> requiredSoon;
};

} // namespace LocalServer
