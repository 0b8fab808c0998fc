#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

using Secret = std::vector<std::uint8_t>;

/// Bytes that nobody can guess.
Secret NewSecret(std::size_t size);

/// A secret is stored as hexadecimal text.
std::string EncodeSecret(const Secret& secret);
/// None unless the text holds a secret of exactly that size.
std::optional<Secret> DecodeSecret(std::string_view text, std::size_t size);

/// The secret in an owner-only file, through a link too. A missing file gets a new one, and so does one whose content
/// is no such secret, which is said on the standard error. One that exists but cannot be read is left exactly as it
/// is, and throws `File::UnreadableStoredFile`; `std::system_error` when a new one cannot be stored.
Secret LoadOrCreateSecret(const std::filesystem::path& file, std::size_t size);

} // namespace Platform
