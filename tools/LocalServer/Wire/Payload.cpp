/*
 * Packs JSON objects as gzip and unpacks them again under limits. Unpack works in stages, each of
 * which bounds the next: the size is checked while the data is inflated, the nesting on the plain
 * text, and only then is a tree built. Input that breaks a rule ends in BadPayload.
 */
#include "LocalServer/Wire/Payload.h"

#include <nlohmann/json.hpp>

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <memory>
#include <new>

namespace LocalServer {
namespace {

// Adding 16 tells zlib to write and expect a gzip header and trailer instead of its own.
constexpr int gzipWindowBits = MAX_WBITS + 16;
constexpr int memoryLevel = 8;
constexpr int maxNesting = 32;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_streamp)>;

std::string Gunzip(std::span<const std::uint8_t> payload) {
    z_stream stream{};
    if (inflateInit2(&stream, gzipWindowBits) != Z_OK) {
        throw std::bad_alloc();
    }
    // Made only once the stream is set up, so that it is released on each way out, the throws
    // below included.
    const StreamGuard guard(&stream, inflateEnd);
    stream.next_in = payload.data();
    stream.avail_in = static_cast<uInt>(payload.size());

    std::string text;
    std::array<char, 16 << 10> chunk;
    for (int result = Z_OK; result != Z_STREAM_END;) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = static_cast<uInt>(chunk.size());
        result = inflate(&stream, Z_NO_FLUSH);
        // Input that is cut short ends here too: with nothing left to read, inflate reports an
        // error instead of Z_OK, so the loop cannot run on forever.
        if (result != Z_OK && result != Z_STREAM_END) {
            throw BadPayload("it is not gzip");
        }
        text.append(chunk.data(), chunk.size() - stream.avail_out);
        // Checked after each chunk, so a small payload that unpacks to a huge text is stopped at
        // most 16 KiB past the limit.
        if (text.size() > maxUnpackedSize) {
            throw BadPayload("it unpacks to too much");
        }
    }
    if (stream.avail_in != 0) {
        throw BadPayload("something follows its gzip member");
    }
    return text;
}

/// Copying and writing a tree recurse, so depth is bounded before there is a tree.
bool NestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the character after a backslash, so that an escaped quote does not end the
            // string.
            i += c == '\\' ? 1 : 0;
        } else if (c == '}' || c == ']') {
            // Stray closing brackets can take this below zero; the parser then refuses the text.
            --depth;
        } else if ((c == '{' || c == '[') && ++depth > maxNesting) {
            return true;
        }
    }
    return false;
}

} // namespace

Bytes Gzip(std::string_view text) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, gzipWindowBits, memoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    const StreamGuard guard(&stream, deflateEnd);
    // Room for the worst case, so that a single call with Z_FINISH can complete the stream; the
    // rest is cut off afterwards.
    Bytes payload(deflateBound(&stream, text.size()));
    stream.next_in = reinterpret_cast<const Bytef*>(text.data());
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = payload.data();
    stream.avail_out = static_cast<uInt>(payload.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) {
        throw std::runtime_error("cannot compress a message");
    }
    payload.resize(stream.total_out);
    return payload;
}

Bytes Pack(const Json& object) {
    return Gzip(object.dump());
}

Json Unpack(std::span<const std::uint8_t> payload) {
    const std::string text = Gunzip(payload);
    if (NestsTooDeeply(text)) {
        throw BadPayload("it nests too deeply");
    }
    // Without exceptions, broken text gives a discarded value, which is not an object, so the test
    // below catches both cases.
    Json object = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object()) {
        throw BadPayload("it is not a JSON object");
    }
    return object;
}

// Reads the size that the gzip trailer states, without unpacking. It is only the sender's claim,
// modulo 2^32, so it serves as an estimate, while Gunzip counts the real bytes.
std::size_t UnpackedSizeOf(std::span<const std::uint8_t> payload) {
    constexpr std::size_t trailerSize = 4;
    if (payload.size() < trailerSize) {
        return 0;
    }
    std::size_t size = 0;
    for (std::size_t i = 1; i <= trailerSize; ++i) {
        // Goes from the last byte backwards: a trailer ending in 10 27 00 00 (hex) gives 0, 0,
        // 0x27 and then 0x2710, which is 10,000.
        size = size << 8 | payload[payload.size() - i]; // Little-endian.
    }
    return std::min(size, maxUnpackedSize);
}

} // namespace LocalServer
