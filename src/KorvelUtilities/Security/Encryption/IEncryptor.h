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

    /// False when what it writes could not be read in a later run, as under a key of this run alone. The file that
    /// it protects is then left as it is, so that a later run with the lasting key may read it again.
    virtual bool isLasting() const { return true; }
};

} // namespace KorvelUtilities::Security
