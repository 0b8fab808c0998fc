/*
 * A plain colour value with channel-by-channel arithmetic, usable at compile time. The operators
 * treat alpha like the other channels and clamp nothing, so a result can leave the range from 0 to
 * 1.
 */
#pragma once

#include <optional>
#include <string_view>

namespace Platform {

/// A colour with straight (not premultiplied) alpha; every channel runs from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Only declared here, since Color is incomplete inside its own body.
    static const Color white;
    static const Color black;
    static const Color clear;

    /// Reads "#RRGGBB"; none for any other text.
    static constexpr std::optional<Color> FromHex(std::string_view text) {
        if (text.size() != 7 || text[0] != '#') {
            return std::nullopt;
        }
        unsigned value = 0;
        for (const char digit : text.substr(1)) {
            // One table serves both cases: "b" is found at 11 and "B" at 27, and 27 % 16 is 11
            // again.
            const auto index = std::string_view("0123456789abcdef0123456789ABCDEF").find(digit);
            if (index == std::string_view::npos) {
                return std::nullopt;
            }
            value = value * 16 + static_cast<unsigned>(index % 16);
        }
        // For "#FF8000", the shift by 16 gives 255 / 255 = 1, the shift by 8 gives 128 / 255,
        // about 0.5, and no shift gives 0.
        const auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xFF) / 255; };
        return Color{channel(16), channel(8), channel(0), 1};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};

} // namespace Platform
