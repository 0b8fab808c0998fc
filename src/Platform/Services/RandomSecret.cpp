#include "Platform/Services/RandomSecret.h"

#include "Platform/Core/File.h"

#include <sodium.h>

#include <stdexcept>

namespace Platform {

Secret NewSecret(std::size_t size) {
    if (sodium_init() < 0) {
        throw std::runtime_error("The system offers no randomness");
    }
    Secret secret(size);
    randombytes_buf(secret.data(), secret.size());
    return secret;
}

std::string EncodeSecret(const Secret& secret) {
    std::string text(2 * secret.size() + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), secret.data(), secret.size());
    text.pop_back();
    return text;
}

std::optional<Secret> DecodeSecret(std::string_view text, std::size_t size) {
    Secret secret(size);
    std::size_t decoded = 0;
    const int result = sodium_hex2bin(secret.data(), size, text.data(), text.size(), "\n", &decoded, nullptr);
    return result == 0 && decoded == size ? std::optional(secret) : std::nullopt;
}

Secret LoadOrCreateSecret(const std::filesystem::path& file, std::size_t size) {
    if (exists(file)) {
        if (auto stored = DecodeSecret(File::ReadAllBytes(file), size)) {
            return std::move(*stored);
        }
    }
    Secret secret = NewSecret(size);
    File::WriteAllBytes(file, EncodeSecret(secret));
    return secret;
}

} // namespace Platform
