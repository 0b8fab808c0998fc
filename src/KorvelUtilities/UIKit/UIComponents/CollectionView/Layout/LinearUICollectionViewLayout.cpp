/*
 * Translates between the one-dimensional answers of its subclasses and two-dimensional points. The
 * scroll axis is read from the collection view on each call, so collectionView must be set before
 * nearly all of these methods are used.
 */
#include "KorvelUtilities/UIKit/UIComponents/CollectionView/Layout/LinearUICollectionViewLayout.h"

#include "KorvelUtilities/UIKit/UIComponents/CollectionView/UICollectionView.h"

#include <algorithm>

namespace KorvelUtilities::UIKit {

Vec2 LinearUICollectionViewLayout::collectionViewContentSize() const {
    // Across the scroll axis the content is exactly as large as the view.
    return CombineAxisValues(ContentLength(), AlongOppositeAxis(collectionView->size()));
}

UICollectionViewLayoutAttributes LinearUICollectionViewLayout::LayoutAttributesForItemAtIndex(int index) const {
    const Vec2 center = ContentOffsetForItemAtIndex(index);
    // Both start as the same point; a subclass may move center for display while scrollOffset
    // still tells where to scroll.
    return {.index = index, .center = center, .size = ItemSize(index), .scrollOffset = center};
}

Vec2 LinearUICollectionViewLayout::SnappedContentOffsetForProposedContentOffset(Vec2 proposed) const {
    if (numberOfItems() == 0) {
        return proposed;
    }
    const float snappingPoint = AlongAxis(snappingPointInCollectionView.value_or(collectionView->size() / 2));
    const int index = IndexOfItemToSnapTo(AlongAxis(proposed) + snappingPoint);
    // In a 400 wide view with cells of 100 and spacing 10, a proposed 130 looks at 330, finds item
    // 3 with centre 380 and returns 180.
    return ContentOffsetForItemAtIndex(index) - CombineAxisValues(snappingPoint, 0);
}

Vec2 LinearUICollectionViewLayout::ContentOffsetForItemAtIndex(int index) const {
    return CombineAxisValues(ItemContentOffsetAlongAxis(index), ItemPositionAlongOppositeAxis(index));
}

float LinearUICollectionViewLayout::ItemPositionAlongOppositeAxis(int index) const {
    return leadingInsetAlongOppositeAxis() +
           normalizedOffsetToPivotAlongOppositeAxis() * AlongOppositeAxis(ItemSize(index));
}

int LinearUICollectionViewLayout::IndexOfItemToSnapTo(float contentOffset) const {
    const int lastIndex = std::max(0, numberOfItems() - 1);
    if (contentOffset < leadingInsetAlongAxis()) {
        return 0;
    }
    if (contentOffset > ContentLength() - trailingInsetAlongAxis()) {
        return lastIndex;
    }
    // A layout must return an index for each offset between the insets, as value() throws on an
    // empty one. The clamp is for layouts whose index can run past the items.
    return std::clamp(IndexForItemAtContentOffset(contentOffset).value(), 0, lastIndex);
}

Vec2 LinearUICollectionViewLayout::CombineAxisValues(float scrollAxisValue, float oppositeAxisValue) const {
    return isHorizontal() ? Vec2(scrollAxisValue, oppositeAxisValue) : Vec2(oppositeAxisValue, scrollAxisValue);
}

// Measured from the anchor's side, so from the top or right edge the inset points backwards and is
// negative. An anchor in the middle also takes this second case.
float LinearUICollectionViewLayout::leadingInsetAlongOppositeAxis() const {
    if (AlongOppositeAxis(NormalizedPosition(itemAnchor)) < 0.5f) {
        return isHorizontal() ? edgeInsets.bottom : edgeInsets.left;
    }
    return isHorizontal() ? -edgeInsets.top : -edgeInsets.right;
}

float LinearUICollectionViewLayout::normalizedOffsetToPivotAlongAxis() const {
    // Anchor 0 gives 0.5, so the centre lies half a cell after the start; anchor 1 gives -0.5,
    // half a cell before it.
    return 0.5f - AlongAxis(NormalizedPosition(itemAnchor));
}

float LinearUICollectionViewLayout::normalizedOffsetToPivotAlongOppositeAxis() const {
    return 0.5f - AlongOppositeAxis(NormalizedPosition(itemAnchor));
}

bool LinearUICollectionViewLayout::isHorizontal() const {
    return collectionView->scrollAxis() == ScrollAxis::Horizontal;
}

} // namespace KorvelUtilities::UIKit
