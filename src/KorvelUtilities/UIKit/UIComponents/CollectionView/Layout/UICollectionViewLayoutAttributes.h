#pragma once

#include "Platform/Core/Geometry.h"

namespace KorvelUtilities::UIKit {

/// Where and how one item of a collection is shown.
struct UICollectionViewLayoutAttributes {
    int index = 0;
    float alpha = 1;
    Platform::Vec2 scale{1, 1};

    /// From the layout's item anchor on the content.
    Platform::Vec2 center;
    Platform::Vec2 size{100, 100};

    /// Smaller is further in front; among equals, so is the lower index.
    float depth = 0;
    float interpolationFactor = 1;

    /// The item's place along the content, for scrolling to it.
    Platform::Vec2 scrollOffset;
};

} // namespace KorvelUtilities::UIKit
