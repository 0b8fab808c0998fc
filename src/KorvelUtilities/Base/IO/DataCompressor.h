#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace KorvelUtilities::Base {

/// Packs bytes into one gzip member and unpacks them again. It has no state, so any thread may use it.
class DataCompressor {
public:
    /// A few kilobytes of gzip can stand for gigabytes; nothing larger than this is unpacked.
    static constexpr std::size_t maxInflatedSize = std::size_t{32} << 20;

    std::string Compress(std::string_view data) const;

    /// Throws `std::runtime_error` for data that is damaged, cut short or too large.
    std::string Decompress(std::string_view data) const;
};

} // namespace KorvelUtilities::Base
