/*
 * Applies snapping only when snap is set, and asks the data source for the item count on each
 * call.
 */
#include "KorvelUtilities/UIKit/UIComponents/CollectionView/Layout/UICollectionViewLayout.h"

#include "KorvelUtilities/UIKit/UIComponents/CollectionView/UICollectionView.h"

namespace KorvelUtilities::UIKit {

Vec2 UICollectionViewLayout::TargetContentOffsetForProposedContentOffset(Vec2 proposed) const {
    return snap ? SnappedContentOffsetForProposedContentOffset(proposed) : proposed;
}

// Without a data source there are no items, but collectionView itself must be set.
int UICollectionViewLayout::numberOfItems() const {
    return collectionView->dataSource ? collectionView->dataSource->NumberOfItemsForCollectionView(collectionView) : 0;
}

} // namespace KorvelUtilities::UIKit
