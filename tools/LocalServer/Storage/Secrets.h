#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace LocalServer {

enum class PasswordCost {
    Interactive, ///< Tens of milliseconds and 64 MiB for each hash.
    Minimal,     ///< For tests: next to nothing, and as little protection.
};

/// Capitals and digits that cannot be mistaken for each other, for what a person has to copy.
inline constexpr std::string_view legibleCharacters = "ABCDEFGHJKMNPQRSTUVWXYZ23456789";

std::string RandomText(std::size_t length, std::string_view alphabet);

/// What is stored in place of a random secret, such as a token or a device id.
std::string Digest(std::string_view secret);

std::string HashPassword(std::string_view password, PasswordCost cost);
bool PasswordMatches(std::string_view password, const std::string& hash);
/// False, after as much work as PasswordMatches does with a hash of that cost.
bool MatchesNothing(std::string_view password, PasswordCost cost);

} // namespace LocalServer
