/*
 * Seals data with libsodium's secretbox under a key from the key storage, or under a random one
 * when no usable key is returned. The constructor settles the key once; Encrypt and Decrypt then
 * share it and the byte layout given by the offsets below.
 */
#include "KorvelUtilities/Security/Encryption/KeyStorageEncryptor.h"

#include "KorvelUtilities/Logging/KVLog.h"
#include "Platform/Core/Services/IKeyStorage.h"

#include <sodium.h>

#include <stdexcept>

namespace KorvelUtilities::Security {

namespace {

// Protected data is the signature, a random nonce, and the sealed box. No JSON text starts with the signature.
constexpr std::string_view signature = "KVS1";
// With a 4-byte signature, a 24-byte nonce and a 16-byte authentication tag, the box starts at
// byte 28 and the overhead is 44, so 100 bytes of data become 144. Files already written depend on
// this layout.
constexpr std::size_t nonceOffset = signature.size();
constexpr std::size_t boxOffset = nonceOffset + crypto_secretbox_NONCEBYTES;
constexpr std::size_t overhead = boxOffset + crypto_secretbox_MACBYTES;

const unsigned char* BytesOf(std::string_view data) {
    return reinterpret_cast<const unsigned char*>(data.data());
}

unsigned char* WritableBytesOf(std::string& data) {
    return reinterpret_cast<unsigned char*>(data.data());
}

} // namespace

KeyStorageEncryptor::KeyStorageEncryptor(Platform::IKeyStorage& keyStorage, const std::string& keyName)
    : key_(crypto_secretbox_KEYBYTES) {
    // A negative result alone means failure; a second encryptor gets 1, as the library is already
    // running.
    if (sodium_init() < 0) {
        throw std::runtime_error("The cipher library cannot start");
    }
    // A key of another length counts as no key, since secretbox reads exactly key_.size() bytes.
    if (auto key = keyStorage.LoadOrCreateKey(keyName, key_.size()); key && key->size() == key_.size()) {
        key_ = std::move(*key);
        isKeyKept_ = true;
    } else {
        Logging::KVLog::LogWarning("The key \"" + keyName + "\" cannot be kept; what it protects lasts for this run.");
        crypto_secretbox_keygen(key_.data());
    }
}

std::string KeyStorageEncryptor::Encrypt(std::string_view data) const {
    std::string result(signature);
    result.resize(overhead + data.size());
    auto* bytes = WritableBytesOf(result);
    // Each message needs a new nonce, because reusing one under the same key would expose the
    // contents. Equal data therefore gives different results each time.
    randombytes_buf(bytes + nonceOffset, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(bytes + boxOffset, BytesOf(data), data.size(), bytes + nonceOffset, key_.data());
    return result;
}

std::string KeyStorageEncryptor::Decrypt(std::string_view data) const {
    if (!data.starts_with(signature)) {
        return std::string(data);
    }
    // Checked before the subtraction below, which is unsigned and would wrap to a huge size.
    if (data.size() < overhead) {
        throw std::runtime_error("The protected data is cut short");
    }
    std::string result(data.size() - overhead, '\0');
    // The length passed includes the authentication tag, so it is measured from boxOffset and not
    // from overhead.
    if (crypto_secretbox_open_easy(WritableBytesOf(result), BytesOf(data) + boxOffset, data.size() - boxOffset,
                                   BytesOf(data) + nonceOffset, key_.data()) != 0) {
        throw std::runtime_error("The protected data is damaged, or was written under another key");
    }
    return result;
}

} // namespace KorvelUtilities::Security
