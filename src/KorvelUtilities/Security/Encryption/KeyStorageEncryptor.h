#pragma once

#include "KorvelUtilities/Security/Encryption/IEncryptor.h"

#include <cstdint>
#include <vector>

namespace Platform {
class IKeyStorage;
}

namespace KorvelUtilities::Security {

/// Authenticated encryption under a key that the device's key storage holds.
/// Data that it did not write is passed through, so that a file from before the protection is still read.
class KeyStorageEncryptor : public IEncryptor {
public:
    /// Where no key can be kept it makes one for this run alone: what it writes is then lost, but never readable.
    KeyStorageEncryptor(Platform::IKeyStorage& keyStorage, const std::string& keyName);

    std::string Encrypt(std::string_view data) const override;
    std::string Decrypt(std::string_view data) const override;

private:
    std::vector<std::uint8_t> key_;
};

} // namespace KorvelUtilities::Security
