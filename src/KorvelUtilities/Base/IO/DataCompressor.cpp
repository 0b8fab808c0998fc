/*
 * Compresses and decompresses gzip in memory with zlib. Both directions set up a stream, tie its
 * cleanup to a `StreamCloser` and let `Pump` drive it chunk by chunk, and failures surface as
 * `std::runtime_error`.
 */
#include "KorvelUtilities/Base/IO/DataCompressor.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <limits>
#include <memory>
#include <stdexcept>

namespace KorvelUtilities::Base {

namespace {

// Adding 16 tells zlib to use the gzip wrapper instead of its own.
constexpr int gzipWindowBits = MAX_WBITS + 16;
constexpr int defaultMemoryLevel = 8;
constexpr std::size_t chunkSize = 4096;

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_streamp)>;

[[noreturn]] void Fail(const std::string& reason) {
    throw std::runtime_error("gzip: " + reason);
}

void ExpectOk(int status) {
    if (status != Z_OK) {
        // zlib reports this when it can make no progress: the input has run out before the
        // stream's end.
        Fail(status == Z_BUF_ERROR ? "the data is cut short" : zError(status));
    }
}

/// Runs `input` through `step` until the stream ends.
std::string Pump(z_stream& stream, int (*step)(z_streamp, int), int flush, std::string_view input,
                 std::size_t maxSize) {
    // zlib counts input in `uInt`, which can be narrower than `size_t`; the cast below must not
    // drop bits.
    if (input.size() > std::numeric_limits<uInt>::max()) {
        Fail("the data is too large");
    }
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());

    std::string output;
    std::array<char, chunkSize> chunk{};
    while (true) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunkSize;
        const int status = step(&stream, flush);
        // Checked before appending, so `output` never grows past `maxSize`.
        if (stream.total_out > maxSize) {
            Fail("the data is too large");
        }
        // What zlib left unused is subtracted: 10000 bytes arrive as 4096, 4096 and 1808.
        output.append(chunk.data(), chunkSize - stream.avail_out);
        if (status == Z_STREAM_END) {
            return output;
        }
        ExpectOk(status);
    }
}

} // namespace

std::string DataCompressor::Compress(std::string_view data) const {
    z_stream stream{};
    ExpectOk(deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzipWindowBits, defaultMemoryLevel,
                          Z_DEFAULT_STRATEGY));
    // Created only after a successful init, and frees zlib's state when `Pump` throws too.
    const StreamCloser closer(&stream, deflateEnd);
    return Pump(stream, deflate, Z_FINISH, data, std::string::npos);
}

std::string DataCompressor::Decompress(std::string_view data) const {
    z_stream stream{};
    ExpectOk(inflateInit2(&stream, gzipWindowBits));
    const StreamCloser closer(&stream, inflateEnd);
    return Pump(stream, inflate, Z_NO_FLUSH, data, maxInflatedSize);
}

} // namespace KorvelUtilities::Base
