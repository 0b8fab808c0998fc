/*
 * Makes random secrets, turns them into hexadecimal text and back, and keeps one in a file.
 * LoadOrCreateSecret ties these together: it reads the text, decodes it, and makes and writes a
 * new secret when either step yields none.
 */
#include "Platform/Services/RandomSecret.h"

#include "Platform/Core/File.h"
#include "Platform/Core/StoredFileFault.h"

#include <sodium.h>

#include <stdexcept>
#include <system_error>

namespace Platform {

namespace {

/// A secret is a few dozen hexadecimal digits; an editor may have added line ends.
constexpr std::size_t maxSecretFileSize = 1 << 10;

/// None when the file is missing.
std::optional<std::string> StoredText(const std::filesystem::path& file) {
    try {
        return File::ReadStoredFile(file, maxSecretFileSize);
    } catch (const std::system_error& error) {
        // Other failures must travel on, or the caller would take the file for missing and
        // overwrite it.
        if (error.code() == std::errc::no_such_file_or_directory) {
            return std::nullopt;
        }
        throw;
    }
}

} // namespace

Secret NewSecret(std::size_t size) {
    if (sodium_init() < 0) {
        throw std::runtime_error("The system offers no randomness");
    }
    Secret secret(size);
    randombytes_buf(secret.data(), secret.size());
    return secret;
}

std::string EncodeSecret(const Secret& secret) {
    // The extra character is for the terminating null that libsodium writes: 32 bytes need 65, and
    // 64 remain after the pop.
    std::string text(2 * secret.size() + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), secret.data(), secret.size());
    text.pop_back();
    return text;
}

std::optional<Secret> DecodeSecret(std::string_view text, std::size_t size) {
    Secret secret(size);
    std::size_t decoded = 0;
    // With a null end pointer, a stray character fails the call. For size 32, 64 digits and a line
    // end pass; 62 digits give 31 bytes and do not.
    const int result = sodium_hex2bin(secret.data(), size, text.data(), text.size(), "\n", &decoded, nullptr);
    return result == 0 && decoded == size ? std::optional(secret) : std::nullopt;
}

Secret LoadOrCreateSecret(const std::filesystem::path& file, std::size_t size) {
    const auto text = StoredText(file);
    if (auto stored = text ? DecodeSecret(*text, size) : std::nullopt) {
        return std::move(*stored);
    }
    Secret secret = NewSecret(size);
    File::WriteAllBytes(file, EncodeSecret(secret));
    if (text) {
        SayStoredFileFault(LogKind::Warning, file.string() + " held no secret that could be read",
                           StoredFileFate::madeAnew);
    }
    return secret;
}

} // namespace Platform
