#pragma once

#include "Platform/Core/Color.h"

#include <string>

namespace KorvelUtilities::EngineCore {

/// "#RRGGBB", without the alpha.
std::string HashtagColorCode(Platform::Color color);

namespace ColorUtilities {

/// From channels of 0 to 255.
constexpr Platform::Color Create(int red, int green, int blue) {
    const auto fraction = [](int channel) { return static_cast<float>(channel) / 255; };
    return {fraction(red), fraction(green), fraction(blue), 1};
}

/// From "#RRGGBB"; any other text gives a transparent black.
constexpr Platform::Color Create(std::string_view htmlString) {
    return Platform::Color::FromHex(htmlString).value_or(Platform::Color::clear);
}

constexpr Platform::Color Grey(int level) {
    return Create(level, level, level);
}

} // namespace ColorUtilities

} // namespace KorvelUtilities::EngineCore
