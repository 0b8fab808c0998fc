/*
 * Takes the game id out of a request and refuses it unless its length and characters pass.
 */
#include "LocalServer/Games/GameId.h"

#include "LocalServer/Wire/Fields.h"
#include "LocalServer/Wire/Protocol.h"

#include <algorithm>
#include <cctype>

namespace LocalServer {

std::string SafeGameIdOf(const Fields& data) {
    constexpr std::size_t maxLength = 64;
    // The test against 0x80 limits the locale-dependent isalnum to ASCII.
    const auto isSafe = [](unsigned char c) { return c < 0x80 && (std::isalnum(c) != 0 || c == '-' || c == '_'); };

    std::string id = data.Text("game_id");
    RefuseUnless(!id.empty() && id.size() <= maxLength && std::ranges::all_of(id, isSafe), "the game id is unsafe");
    return id;
}

} // namespace LocalServer
