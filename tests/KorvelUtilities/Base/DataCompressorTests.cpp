/*
 * Checks that compressed data carries a plain gzip header and inflates to the same bytes, and that
 * damaged or oversized input throws instead of returning partial data.
 */
#include "KorvelUtilities/Base/IO/DataCompressor.h"

#include <gtest/gtest.h>

#include <random>

namespace KorvelUtilities::Base {
namespace {

const DataCompressor compressor;

TEST(DataCompressor, RoundTripsAsPlainGzip) {
    std::string noise(20'000, '\0');
    // The default seed makes the same noise on every run, a case that hardly compresses.
    for (std::minstd_rand random; char& byte : noise) {
        byte = static_cast<char>(random());
    }
    for (const auto& data : {std::string(), std::string(8192, 'a'), noise}) {
        const auto packed = compressor.Compress(data);
        EXPECT_EQ(packed.substr(0, 4), std::string("\x1F\x8B\x08\x00", 4));
        EXPECT_EQ(compressor.Decompress(packed), data);
    }
}

TEST(DataCompressor, RefusesDamagedAndOversizedData) {
    const auto packed = compressor.Compress("a painting of three cards");
    auto wrongChecksum = packed;
    // A gzip stream ends in four checksum bytes and four length bytes, so this flips a bit of the
    // checksum.
    wrongChecksum[packed.size() - 8] ^= 1;
    const auto bomb = compressor.Compress(std::string(DataCompressor::maxInflatedSize + 1, ' '));

    for (const auto& data :
         {std::string(), std::string("{}"), packed.substr(0, packed.size() - 1), wrongChecksum, bomb}) {
        EXPECT_THROW(compressor.Decompress(data), std::runtime_error) << data.size();
    }
}

} // namespace
} // namespace KorvelUtilities::Base
