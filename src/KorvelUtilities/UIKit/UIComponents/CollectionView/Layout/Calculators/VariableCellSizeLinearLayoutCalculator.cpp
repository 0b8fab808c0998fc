/*
 * Sums the item lengths once in the constructor, so that a position or the content size needs no
 * loop. Finding an item by position scans from the first one. The object has no setters; new sizes
 * need a new calculator.
 */
#include "KorvelUtilities/UIKit/UIComponents/CollectionView/Layout/Calculators/VariableCellSizeLinearLayoutCalculator.h"

#include <cmath>

namespace KorvelUtilities::UIKit {

VariableCellSizeLinearLayoutCalculator::VariableCellSizeLinearLayoutCalculator(std::vector<float> itemSizes,
                                                                               float spacing,
                                                                               float normalizedOffsetToPivot,
                                                                               float leadingInset, float trailingInset)
    : itemSizes_(std::move(itemSizes)), spacing_(spacing), normalizedOffsetToPivot_(normalizedOffsetToPivot),
      leadingInset_(leadingInset), trailingInset_(trailingInset) {
    // Reads the member because the parameter has been moved from. Each sum is stored before its
    // own size is added: 100, 50, 80 give 0, 100, 150 and a total of 230.
    for (const float size : itemSizes_) {
        cumulativeLengthsOfPreviousItems_.push_back(totalLengthOfItems_);
        totalLengthOfItems_ += size;
    }
}

float VariableCellSizeLinearLayoutCalculator::ContentSize() const {
    return totalLengthOfItems_ + CumulativeSpacingBetweenItems(numberOfItems(), spacing_) + leadingInset_ +
           trailingInset_;
}

float VariableCellSizeLinearLayoutCalculator::PositionForItemAtIndex(int index) const {
    // Without items the result is just the inset plus the spacing share; otherwise a bad index
    // throws.
    const float size = itemSizes_.empty() ? 0 : itemSizes_.at(index);
    const float previous = itemSizes_.empty() ? 0 : cumulativeLengthsOfPreviousItems_.at(index);
    return PositionForItemAtIndex(index, leadingInset_, size, spacing_, previous, normalizedOffsetToPivot_);
}

std::optional<int> VariableCellSizeLinearLayoutCalculator::IndexForItemAtPosition(float position) const {
    for (int index = 0; index < numberOfItems(); ++index) {
        // Sizes 100 and 50 with spacing 10 have centres 50 and 135, reaching up to 105 and from
        // 105. The tie at 105 goes to the lower index. This presumes positions are centres, so a
        // pivot offset of 0.5.
        if (std::abs(PositionForItemAtIndex(index) - position) <= itemSizes_[index] / 2 + spacing_ / 2) {
            return index;
        }
    }
    return std::nullopt;
}

float VariableCellSizeLinearLayoutCalculator::PositionForItemAtIndex(int index, float leadingInset, float itemSize,
                                                                     float spacing,
                                                                     float cumulativeLengthOfPreviousItems,
                                                                     float normalizedOffsetToPivot) {
    return leadingInset + spacing * static_cast<float>(index) + cumulativeLengthOfPreviousItems +
           itemSize * normalizedOffsetToPivot;
}

float VariableCellSizeLinearLayoutCalculator::CumulativeSpacingBetweenItems(int numberOfItems, float spacing) {
    // Without the check, no items would give a negative spacing.
    return numberOfItems > 0 ? static_cast<float>(numberOfItems - 1) * spacing : 0;
}

} // namespace KorvelUtilities::UIKit
