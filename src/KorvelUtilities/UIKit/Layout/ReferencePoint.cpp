#include "KorvelUtilities/UIKit/Layout/ReferencePoint.h"

#include "KorvelUtilities/Base/Types/CaseShouldNotOccurException.h"

#include <array>

namespace KorvelUtilities::UIKit {

namespace {

using enum ReferencePoint;

struct PointInfo {
    ReferencePoint point;
    Platform::Vec2 position;
    ReferencePoint opposite;
};

constexpr std::array<PointInfo, 9> points{{
    {TopLeft, {0, 1}, BottomRight},
    {TopRight, {1, 1}, BottomLeft},
    {BottomLeft, {0, 0}, TopRight},
    {BottomRight, {1, 0}, TopLeft},
    {Top, {0.5, 1}, Bottom},
    {Bottom, {0.5, 0}, Top},
    {Left, {0, 0.5}, Right},
    {Right, {1, 0.5}, Left},
    {Center, {0.5, 0.5}, Center},
}};

const PointInfo& InfoFor(ReferencePoint point) {
    for (const auto& info : points) {
        if (info.point == point) {
            return info;
        }
    }
    throw Base::CaseShouldNotOccurException();
}

} // namespace

Platform::Vec2 ReferencePointExtensions::NormalizedPosition(ReferencePoint point) {
    return InfoFor(point).position;
}

ReferencePoint ReferencePointExtensions::Opposite(ReferencePoint point) {
    return InfoFor(point).opposite;
}

} // namespace KorvelUtilities::UIKit
