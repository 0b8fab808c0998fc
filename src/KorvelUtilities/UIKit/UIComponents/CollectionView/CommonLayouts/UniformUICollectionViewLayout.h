/*
 * Answers the linear layout's questions by arithmetic on one cell size. Prepare copies the
 * settings into the calculator, and positions and lengths then come from that copy.
 */
#pragma once

#include "KorvelUtilities/UIKit/UIComponents/CollectionView/Layout/Calculators/UniformLinearLayoutCalculator.h"
#include "KorvelUtilities/UIKit/UIComponents/CollectionView/Layout/LinearUICollectionViewLayout.h"

namespace KorvelUtilities::UIKit {

/// A row of cells of one size.
class UniformUICollectionViewLayout : public LinearUICollectionViewLayout {
public:
    // Must run again after a change of cell size, spacing, insets or anchor. ItemSize reads
    // cellSize directly and would otherwise disagree with the positions.
    void Prepare() override {
        layoutCalculator = {AlongAxis(cellSize), spacing, leadingInsetAlongAxis(), trailingInsetAlongAxis(),
                            normalizedOffsetToPivotAlongAxis()};
    }

    float ContentLength() const override { return layoutCalculator.ContentSizeForNumberOfItems(numberOfItems()); }
    float ItemContentOffsetAlongAxis(int index) const override {
        return layoutCalculator.PositionForItemAtIndex(index);
    }
    Vec2 ItemSize(int /*index*/) const override { return cellSize; }

    // Never empty, but the index may lie outside the items; IndexOfItemToSnapTo clamps it.
    std::optional<int> IndexForItemAtContentOffset(float contentOffset) const override {
        return layoutCalculator.IndexForItemAtPosition(contentOffset);
    }

    Vec2 cellSize{100, 100};
    UniformLinearLayoutCalculator layoutCalculator;
};

} // namespace KorvelUtilities::UIKit
