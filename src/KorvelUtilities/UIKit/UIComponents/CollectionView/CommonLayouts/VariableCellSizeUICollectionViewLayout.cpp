/*
 * Reduces each cell's size to its length along the scroll axis and hands the lengths to a
 * calculator, which answers later queries.
 */
#include "KorvelUtilities/UIKit/UIComponents/CollectionView/CommonLayouts/VariableCellSizeUICollectionViewLayout.h"

namespace KorvelUtilities::UIKit {

void VariableCellSizeUICollectionViewLayout::Prepare() {
    std::vector<float> lengths;
    lengths.reserve(cellSizes.size());
    for (const Vec2 size : cellSizes) {
        lengths.push_back(AlongAxis(size));
    }
    // The order of these floats differs from the uniform calculator's: here the pivot offset comes
    // before the insets.
    layoutCalculator = {std::move(lengths), spacing, normalizedOffsetToPivotAlongAxis(), leadingInsetAlongAxis(),
                        trailingInsetAlongAxis()};
}

std::optional<int> VariableCellSizeUICollectionViewLayout::IndexForItemAtContentOffset(float contentOffset) const {
    return layoutCalculator.IndexForItemAtPosition(contentOffset);
}

} // namespace KorvelUtilities::UIKit
