#pragma once

#include "KorvelUtilities/UIKit/UIComponents/CollectionView/Layout/Calculators/UniformLinearLayoutCalculator.h"
#include "KorvelUtilities/UIKit/UIComponents/CollectionView/Layout/UICollectionViewLayout.h"
#include "View/UIKit.h"

/// Cells of one size, row by row from the top, with the columns centred in the view.
class GridCollectionViewLayout : public UICollectionViewLayout {
public:
    struct Grid {
        int cellsPerRow = 1;
        Vec2 cellSize;
        Vec2 spacing;
        float topInset = 0;
        float bottomInset = 0;
    };

    explicit GridCollectionViewLayout(const Grid& grid);

    void Prepare() override;
    Vec2 collectionViewContentSize() const override;
    UICollectionViewLayoutAttributes LayoutAttributesForItemAtIndex(int index) const override;

private:
    int cellsPerRow_;
    UniformLinearLayoutCalculator columns_;
    UniformLinearLayoutCalculator rows_;
};
