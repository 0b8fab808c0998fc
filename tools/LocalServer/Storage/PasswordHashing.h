#pragma once

#include "LocalServer/Storage/Secrets.h"

#include <functional>
#include <string>
#include <string_view>

namespace LocalServer {

/// The slow hashing of passwords, which the workers call. By default it is done where it is called.
struct PasswordHashing {
    std::function<std::string(std::string_view password, PasswordCost cost)> hash = HashPassword;
    std::function<bool(std::string_view password, const std::string& hash)> matches = PasswordMatches;
    std::function<bool(std::string_view password, PasswordCost cost)> matchesNothing = MatchesNothing;
};

} // namespace LocalServer
