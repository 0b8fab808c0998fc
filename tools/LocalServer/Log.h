#pragma once

#include <functional>
#include <string>

namespace LocalServer {

/// Takes one line for the console. A line never holds anything that a client sent.
using Log = std::function<void(const std::string& line)>;

} // namespace LocalServer
