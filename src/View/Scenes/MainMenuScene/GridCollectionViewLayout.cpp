/*
 * Treats the grid as two separate linear layouts, one for columns and one for rows. An item's
 * index is split into a column and a row by `cellsPerRow_`, which must be above zero.
 */
#include "View/Scenes/MainMenuScene/GridCollectionViewLayout.h"

#include "KorvelUtilities/UIKit/UIComponents/CollectionView/UICollectionView.h"

GridCollectionViewLayout::GridCollectionViewLayout(const Grid& grid)
    : cellsPerRow_(grid.cellsPerRow), columns_{grid.cellSize.x, grid.spacing.x},
      rows_{grid.cellSize.y, grid.spacing.y, grid.topInset, grid.bottomInset} {
    itemAnchor = ReferencePoint::TopLeft;
}

void GridCollectionViewLayout::Prepare() {
    // Takes off the inset of the last pass, so that preparing again still centres.
    const float rowWidth = columns_.ContentSizeForNumberOfItems(cellsPerRow_) - columns_.leadingInset;
    columns_.leadingInset = (collectionView->width() - rowWidth) / 2;
}

Vec2 GridCollectionViewLayout::collectionViewContentSize() const {
    // Rounds up: 7 items at 3 per row give (7 + 2) / 3 = 3 rows.
    const int rowCount = (numberOfItems() + cellsPerRow_ - 1) / cellsPerRow_;
    return {collectionView->width(), std::max(collectionView->height(), rows_.ContentSizeForNumberOfItems(rowCount))};
}

UICollectionViewLayoutAttributes GridCollectionViewLayout::LayoutAttributesForItemAtIndex(int index) const {
    // With 3 per row, item 7 is in column 1 of row 2.
    const Vec2 center{columns_.PositionForItemAtIndex(index % cellsPerRow_),
                      -rows_.PositionForItemAtIndex(index / cellsPerRow_)};
    return {.index = index, .center = center, .size = {columns_.itemSize, rows_.itemSize}, .scrollOffset = center};
}
