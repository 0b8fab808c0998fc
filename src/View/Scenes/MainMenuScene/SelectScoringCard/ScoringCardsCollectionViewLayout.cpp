/*
 * Computes a grid of equal cells from the view's width. `Prepare` fills the column and row
 * calculators that the other methods read, so it has to run first, and again when the width
 * changes.
 */
#include "View/Scenes/MainMenuScene/SelectScoringCard/ScoringCardsCollectionViewLayout.h"

#include "KorvelUtilities/UIKit/UIComponents/CollectionView/UICollectionView.h"
#include "View/Scenes/GameScene/Gameplay/Scoring/ScoringCardView.h"

namespace {

constexpr Vec2 spacing{6, 14};
constexpr float verticalInset = 9.5f;

/// What the gaps and the margins of a row take together.
constexpr float spareWidth = 24;

} // namespace

void ScoringCardsCollectionViewLayout::Prepare() {
    const auto columnCount = static_cast<float>(cardsPerRow_);
    // A width of 506 gives cells of 241 in two columns, or about 160.7 in three.
    const float cellWidth = (collectionView->width() - spareWidth) / columnCount;
    const float cellHeight = cellWidth * ScoringCardView::defaultSize.y / ScoringCardView::defaultSize.x;
    // The margins get what the gaps leave of the spare width: 9 a side for two columns, 6 for
    // three.
    const float sideInset = (spareWidth - spacing.x * (columnCount - 1)) / 2;

    itemAnchor = ReferencePoint::TopLeft;
    columns_ = {cellWidth, spacing.x, sideInset, sideInset};
    rows_ = {cellHeight, spacing.y, verticalInset, verticalInset};
}

Vec2 ScoringCardsCollectionViewLayout::collectionViewContentSize() const {
    // Rounds up, so ten cards in rows of three need four rows, and no cards need none.
    const int rowCount = (numberOfItems() + cardsPerRow_ - 1) / cardsPerRow_;
    return {collectionView->width(), std::max(collectionView->height(), rows_.ContentSizeForNumberOfItems(rowCount))};
}

UICollectionViewLayoutAttributes ScoringCardsCollectionViewLayout::LayoutAttributesForItemAtIndex(int index) const {
    UICollectionViewLayoutAttributes attributes;
    attributes.index = index;
    // In rows of three, index 7 is column 1 of row 2. Rows go down from the top, hence the minus.
    attributes.center = {columns_.PositionForItemAtIndex(index % cardsPerRow_),
                         -rows_.PositionForItemAtIndex(index / cardsPerRow_)};
    attributes.size = {columns_.itemSize, rows_.itemSize};
    return attributes;
}
