/*
 * Lays out cells from a list of sizes that the owner fills in. Positions and total length come
 * from the calculator built in Prepare, while ItemSize reads the list itself, so a changed list
 * needs a new Prepare before the two agree again.
 */
#pragma once

#include "KorvelUtilities/UIKit/UIComponents/CollectionView/Layout/Calculators/VariableCellSizeLinearLayoutCalculator.h"
#include "KorvelUtilities/UIKit/UIComponents/CollectionView/Layout/LinearUICollectionViewLayout.h"

namespace KorvelUtilities::UIKit {

/// A row of cells that each have their own size.
class VariableCellSizeUICollectionViewLayout : public LinearUICollectionViewLayout {
public:
    void Prepare() override;
    float ContentLength() const override { return layoutCalculator.ContentSize(); }
    float ItemContentOffsetAlongAxis(int index) const override {
        return layoutCalculator.PositionForItemAtIndex(index);
    }
    // Throws std::out_of_range if the data source has more items than there are sizes.
    Vec2 ItemSize(int index) const override { return cellSizes.at(index); }
    std::optional<int> IndexForItemAtContentOffset(float contentOffset) const override;

    /// One for each item.
    std::vector<Vec2> cellSizes;
    VariableCellSizeLinearLayoutCalculator layoutCalculator;
};

} // namespace KorvelUtilities::UIKit
