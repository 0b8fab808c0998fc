/*
 * Wraps libsodium for random texts, digests and password hashes. Each function that needs the
 * library starts it first, so callers have no order to keep. Digest gives the same result for the
 * same input, so a stored digest can be searched for, whereas a password hash is salted and can
 * only be checked with PasswordMatches.
 */
#include "LocalServer/Storage/Secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace LocalServer {
namespace {

constexpr std::size_t standInLength = 20;

void StartSodium() {
    // A static is initialised once, even when several threads come at the same time. sodium_init
    // returns 1 if the library was started already, which is fine too. After a failure every later
    // call throws.
    static const bool started = sodium_init() >= 0;
    if (!started) {
        throw std::runtime_error("libsodium cannot start");
    }
}

} // namespace

std::string RandomText(std::size_t length, std::string_view alphabet) {
    StartSodium();
    std::string text(length, ' ');
    for (char& character : text) {
        // Picks each character with equal chance, which a plain remainder would not. The alphabet
        // must not be empty.
        character = alphabet[randombytes_uniform(static_cast<std::uint32_t>(alphabet.size()))];
    }
    return text;
}

std::string Digest(std::string_view secret) {
    StartSodium();
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(secret.data()),
                       secret.size(), nullptr, 0);
    // Two hex digits for each byte and a closing zero: 32 bytes give 64 characters in an array of
    // 65.
    std::array<char, 2 * crypto_generichash_BYTES + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
}

std::string HashPassword(std::string_view password, PasswordCost cost) {
    StartSodium();
    const bool minimal = cost == PasswordCost::Minimal;
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(),
                          minimal ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          minimal ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("not enough memory to hash a password");
    }
    return hash.data();
}

bool PasswordMatches(std::string_view password, const std::string& hash) {
    StartSodium();
    // The hash text holds its own salt and cost, so no cost is passed, and hashes of either cost
    // can be checked.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

/// Matches the password against a stand-in, the hash of a random one. Making the stand-in is as much
/// work as the match, so the call that makes it does no more.
bool MatchesNothing(std::string_view password, PasswordCost cost) {
    // Set only in the call that initialises the static. Another thread that comes meanwhile waits
    // for it, finds this false, and then does its own match.
    bool isMade = false;
    const auto make = [&] {
        isMade = true;
        return HashPassword(RandomText(standInLength, legibleCharacters), cost);
    };
    const std::string* standIn = nullptr;
    if (cost == PasswordCost::Interactive) {
        // Each cost has a static of its own, since one shared by both would keep the cost of
        // whichever call came first.
        static const std::string hash = make();
        standIn = &hash;
    } else {
        static const std::string hash = make();
        standIn = &hash;
    }
    if (!isMade) {
        // The result is dropped, as only the work counts.
        PasswordMatches(password, *standIn);
    }
    return false;
}

} // namespace LocalServer
