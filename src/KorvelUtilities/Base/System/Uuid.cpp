/*
 * Fills 128 bits from the random device, then overwrites the six that mark version and variant.
 */
#include "KorvelUtilities/Base/System/Uuid.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <random>

namespace KorvelUtilities::Base {

std::string NewUuid() {
    std::random_device entropy;
    std::array<std::uint16_t, 8> words{};
    for (auto& word : words) {
        word = static_cast<std::uint16_t>(entropy());
    }
    // The mask clears the top four bits before the mark is set, so 0xABCD becomes 0x4BCD.
    const int versionWord = (words[3] & 0x0FFF) | 0x4000;
    const int variantWord = (words[4] & 0x3FFF) | 0x8000;
    return fmt::format("{:04x}{:04x}-{:04x}-{:04x}-{:04x}-{:04x}{:04x}{:04x}", words[0], words[1], words[2],
                       versionWord, variantWord, words[5], words[6], words[7]);
}

} // namespace KorvelUtilities::Base
