#pragma once

#include <optional>
#include <vector>

namespace KorvelUtilities::UIKit {

/// Positions along one axis for items of different sizes.
class VariableCellSizeLinearLayoutCalculator {
public:
    VariableCellSizeLinearLayoutCalculator() = default;
    VariableCellSizeLinearLayoutCalculator(std::vector<float> itemSizes, float spacing, float normalizedOffsetToPivot,
                                           float leadingInset, float trailingInset);

    int numberOfItems() const { return static_cast<int>(itemSizes_.size()); }
    float ContentSize() const;
    float PositionForItemAtIndex(int index) const;

    /// The first item that reaches the position with half of the spacing, if any does.
    std::optional<int> IndexForItemAtPosition(float position) const;

    static float PositionForItemAtIndex(int index, float leadingInset, float itemSize, float spacing,
                                        float cumulativeLengthOfPreviousItems, float normalizedOffsetToPivot);
    static float CumulativeSpacingBetweenItems(int numberOfItems, float spacing);

private:
    std::vector<float> itemSizes_;
    float spacing_ = 0;
    float normalizedOffsetToPivot_ = 0;
    float leadingInset_ = 0;
    float trailingInset_ = 0;
    std::vector<float> cumulativeLengthsOfPreviousItems_;
    float totalLengthOfItems_ = 0;
};

} // namespace KorvelUtilities::UIKit
