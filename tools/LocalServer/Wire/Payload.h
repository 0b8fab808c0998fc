#pragma once

#include "LocalServer/Wire/Json.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace LocalServer {

using Bytes = std::vector<std::uint8_t>;

/// The most that one message may take on the wire, and once unpacked.
inline constexpr std::size_t maxPayloadSize = 4 << 20;
inline constexpr std::size_t maxUnpackedSize = 16 << 20;

/// Says what is wrong with a payload without quoting it: it may hold a password.
class BadPayload : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Bytes Gzip(std::string_view text);

/// A payload is one gzip member that holds one JSON object.
Bytes Pack(const Json& object);
/// Throws BadPayload for anything else, and for an object that is too large or too deep.
Json Unpack(std::span<const std::uint8_t> payload);
/// The length of the text, as the payload's gzip trailer gives it and at most what Unpack takes, without unpacking.
std::size_t UnpackedSizeOf(std::span<const std::uint8_t> payload);

} // namespace LocalServer
