#pragma once

#include "KorvelUtilities/Security/Encryption/IEncryptor.h"

namespace KorvelUtilities::Security {

/// Scrambles bytes with a repeating key. It hides data from a glance only: never use it for a secret.
class XorEncryptor : public IEncryptor {
public:
    /// `key` must not be empty; a character outside ASCII counts as "?".
    explicit XorEncryptor(std::string_view key);

    std::string Encrypt(std::string_view data) const override;
    std::string Decrypt(std::string_view data) const override { return Encrypt(data); }

private:
    std::string key_;
};

} // namespace KorvelUtilities::Security
