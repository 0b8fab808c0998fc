#pragma once

#include <nlohmann/json_fwd.hpp>

namespace LocalServer {

/// Keeps the order of members, so that what a client stores comes back as it was sent.
using Json = nlohmann::ordered_json;

} // namespace LocalServer
