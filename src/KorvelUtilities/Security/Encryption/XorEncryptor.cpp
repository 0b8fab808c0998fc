/*
 * Combines each byte with the key byte at its position, repeating the key as needed; the same step
 * a second time restores the data.
 */
#include "KorvelUtilities/Security/Encryption/XorEncryptor.h"

#include <stdexcept>

namespace KorvelUtilities::Security {

XorEncryptor::XorEncryptor(std::string_view key) {
    for (const char character : key) {
        const auto byte = static_cast<unsigned char>(character);
        // In UTF-8 a character's later bytes have the form 10xxxxxx and are skipped, so "é1",
        // three bytes, becomes the key "?1".
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter) {
            key_ += byte < 0x80 ? character : '?';
        }
    }
    // Encrypt divides by the key's length, so an empty key must not get past here.
    if (key_.empty()) {
        throw std::invalid_argument("The key cannot be empty");
    }
}

std::string XorEncryptor::Encrypt(std::string_view data) const {
    std::string result(data);
    for (std::size_t i = 0; i < result.size(); ++i) {
        result[i] ^= key_[i % key_.size()];
    }
    return result;
}

} // namespace KorvelUtilities::Security
