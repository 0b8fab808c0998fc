#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

struct WebSocketUrl {
    /// Reads "wss://host[:port][/path]". Throws `std::invalid_argument` for anything else, plain "ws://" included.
    static WebSocketUrl Parse(std::string_view url);

    std::string host;
    std::uint16_t port = 443;
    std::string path = "/";
};

} // namespace Platform
