#include "Platform/Net/WebSocketUrl.h"

#include <charconv>
#include <stdexcept>

namespace Platform {

WebSocketUrl WebSocketUrl::Parse(std::string_view url) {
    const auto require = [url](bool condition) {
        if (!condition) {
            throw std::invalid_argument("Not a secure WebSocket URL: " + std::string(url));
        }
    };

    constexpr std::string_view scheme = "wss://";
    require(url.starts_with(scheme));
    std::string_view rest = url.substr(scheme.size());

    WebSocketUrl parts;
    if (const std::size_t slash = rest.find('/'); slash != std::string_view::npos) {
        parts.path = rest.substr(slash);
        rest = rest.substr(0, slash);
    }
    if (const std::size_t colon = rest.find(':'); colon != std::string_view::npos) {
        const char* const end = rest.data() + rest.size();
        const auto result = std::from_chars(rest.data() + colon + 1, end, parts.port);
        require(result.ec == std::errc() && result.ptr == end);
        rest = rest.substr(0, colon);
    }
    require(!rest.empty());
    parts.host = rest;
    return parts;
}

} // namespace Platform
