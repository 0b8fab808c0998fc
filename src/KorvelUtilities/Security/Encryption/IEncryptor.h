#pragma once

#include <string>
#include <string_view>

namespace KorvelUtilities::Security {

/// Turns the bytes of a file into their stored form and back.
class IEncryptor {
public:
    virtual ~IEncryptor() = default;

    virtual std::string Encrypt(std::string_view data) const = 0;

    /// Throws for data that it cannot decrypt.
    virtual std::string Decrypt(std::string_view data) const = 0;
};

} // namespace KorvelUtilities::Security
