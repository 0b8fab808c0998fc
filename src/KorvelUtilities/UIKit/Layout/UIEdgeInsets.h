#pragma once

#include "Platform/Core/Geometry.h"

namespace KorvelUtilities::UIKit {

/// Margins on the four sides of a rectangle. Positive values point inwards.
struct UIEdgeInsets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static const UIEdgeInsets zero;

    constexpr UIEdgeInsets() = default;
    constexpr UIEdgeInsets(float leftInset, float rightInset, float topInset, float bottomInset)
        : left(leftInset), right(rightInset), top(topInset), bottom(bottomInset) {}
    constexpr UIEdgeInsets(float horizontal, float vertical)
        : UIEdgeInsets(horizontal, horizontal, vertical, vertical) {}
    constexpr explicit UIEdgeInsets(float all) : UIEdgeInsets(all, all) {}

    /// The width and height that the margins take up.
    constexpr Platform::Vec2 size() const { return {left + right, bottom + top}; }

    /// From the centre of the outer rectangle to the centre of the inner one.
    constexpr Platform::Vec2 centerOffset() const { return {(left - right) / 2, (bottom - top) / 2}; }

    constexpr UIEdgeInsets operator/(float factor) const {
        const float inverse = 1 / factor;
        return {left * inverse, right * inverse, top * inverse, bottom * inverse};
    }

    constexpr bool operator==(const UIEdgeInsets&) const = default;
};

inline constexpr UIEdgeInsets UIEdgeInsets::zero{};

} // namespace KorvelUtilities::UIKit
