#pragma once

#include <string>

namespace LocalServer {

class Fields;

/// The "game_id" of a request that brings a new game. Clients name files after games, so anything
/// but 1 to 64 letters, digits, hyphens and underscores is refused.
std::string SafeGameIdOf(const Fields& data);

} // namespace LocalServer
