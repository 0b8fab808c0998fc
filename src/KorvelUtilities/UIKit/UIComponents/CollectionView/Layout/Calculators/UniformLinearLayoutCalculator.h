#pragma once

#include <cmath>

namespace KorvelUtilities::UIKit {

/// Positions along one axis for items of one size.
struct UniformLinearLayoutCalculator {
    float itemSize = 0;
    float spacing = 0;
    float leadingInset = 0;
    float trailingInset = 0;
    float normalizedOffsetToPivot = 0.5f;

    float ContentSizeForNumberOfItems(int numberOfItems) const {
        const auto count = static_cast<float>(numberOfItems);
        return leadingInset + itemSize * count + spacing * (count - 1) + trailingInset;
    }

    float PositionForItemAtIndex(int index) const {
        return leadingInset + (itemSize + spacing) * static_cast<float>(index) + itemSize * normalizedOffsetToPivot;
    }

    /// The nearest item, with halves going to the even one. It is not limited to the items that exist.
    int IndexForItemAtPosition(float position) const {
        return static_cast<int>(std::lrint((position - PositionForItemAtIndex(0)) / (itemSize + spacing)));
    }
};

} // namespace KorvelUtilities::UIKit
