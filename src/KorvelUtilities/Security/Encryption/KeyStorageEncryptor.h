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
    /// Where no key can be kept, or the stored one cannot be read, it makes one for this run alone.
    KeyStorageEncryptor(Platform::IKeyStorage& keyStorage, const std::string& keyName);

    std::string Encrypt(std::string_view data) const override;
    std::string Decrypt(std::string_view data) const override;
    bool isLasting() const override { return isKeyKept_; }

private:
    std::vector<std::uint8_t> key_;
    bool isKeyKept_ = false;
};

} // namespace KorvelUtilities::Security
