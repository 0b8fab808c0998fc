/*
 * Centres a row of cards by widening its side insets, and foretells where a new card will stand.
 * Both go through CalculateEdgeInsets, so a card flown to the foretold place ends where the next
 * Prepare puts it.
 */
#include "View/Scenes/GameScene/Gameplay/Inventory/SimpleCardCollectionViewLayout.h"

#include "KorvelUtilities/UIKit/UIComponents/CollectionView/UICollectionView.h"

// The base class lays the cards out from these values, so they must be set before its Prepare
// runs.
void SimpleCardCollectionViewLayout::Prepare() {
    spacing = cardSpacing;
    edgeInsets = CalculateEdgeInsets(numberOfItems());
    snappingPointInCollectionView = Vec2(edgeInsets.left + cellSize.x / 2, 0);
    UniformUICollectionViewLayout::Prepare();
}

// Three cards 80 wide in a view of 500 take 3 * 90 - 10 = 260 of the 470 that are free, so the
// slack is 105 a side and the insets are 115 and 125. A row that is too long gets no slack and
// runs over.
UIEdgeInsets SimpleCardCollectionViewLayout::CalculateEdgeInsets(int numberOfCards) const {
    const float cardsWidth = static_cast<float>(numberOfCards) * (cellSize.x + cardSpacing) - cardSpacing;
    const float room = collectionView->width() - cardSpacing - defaultEdgeInsets.right;
    const float slack = std::max(0.f, room - cardsWidth) / 2;
    return {cardSpacing + slack, defaultEdgeInsets.right + slack, defaultEdgeInsets.top, defaultEdgeInsets.bottom};
}

// Counts one card more than the list holds, so call it before the card is added. In the example
// above, a fourth card moves the left inset from 115 to 70.
Vec2 SimpleCardCollectionViewLayout::PositionForCardAfterAdding(int index) const {
    const UIEdgeInsets insets = CalculateEdgeInsets(numberOfItems() + 1);
    const UniformLinearLayoutCalculator row{cellSize.x, cardSpacing, insets.left, insets.right};
    const Vec2 center(row.PositionForItemAtIndex(index), insets.bottom + cellSize.y / 2);
    return collectionView->node().LocalToWorld(collectionView->node().rect().origin + center);
}
