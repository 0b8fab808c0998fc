/*
 * Writes a colour as hex digits, each channel clamped and rounded to a byte: 0.5 gives 127.5, then
 * 128, written 80.
 */
#include "KorvelUtilities/EngineCore/ColorUtilities.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace KorvelUtilities::EngineCore {

std::string HashtagColorCode(Platform::Color color) {
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.f, 1.f) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

} // namespace KorvelUtilities::EngineCore
