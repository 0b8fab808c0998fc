#pragma once

#include "Platform/Core/Geometry.h"

namespace KorvelUtilities::UIKit {

enum class ReferencePoint { TopLeft, TopRight, BottomLeft, BottomRight, Top, Bottom, Left, Right, Center };
enum class ReferenceAxis { Horizontal, Vertical };

inline namespace ReferencePointExtensions {

/// From (0, 0) at the bottom left to (1, 1) at the top right.
Platform::Vec2 NormalizedPosition(ReferencePoint point);
ReferencePoint Opposite(ReferencePoint point);

} // namespace ReferencePointExtensions

/// Two normalised points of a parent's rectangle.
struct Anchors {
    Platform::Vec2 min;
    Platform::Vec2 max;

    static Anchors ForPoint(ReferencePoint point) { return {NormalizedPosition(point), NormalizedPosition(point)}; }
};

} // namespace KorvelUtilities::UIKit
