#pragma once

#include "KorvelUtilities/EngineCore/PlatformNames.h"
#include "KorvelUtilities/UIKit/Layout/ReferencePoint.h"
#include "KorvelUtilities/UIKit/UIComponents/CollectionView/Layout/UICollectionViewLayoutAttributes.h"

namespace KorvelUtilities::UIKit {

class UICollectionView;

/// Tells a collection view where its items go. Make one with `UICollectionView::SetLayout`.
class UICollectionViewLayout {
public:
    virtual ~UICollectionViewLayout() = default;

    virtual Vec2 collectionViewContentSize() const = 0;
    virtual UICollectionViewLayoutAttributes LayoutAttributesForItemAtIndex(int index) const = 0;

    /// Recomputes what is cached, before each reload or invalidation.
    virtual void Prepare() {}
    virtual Vec2 SnappedContentOffsetForProposedContentOffset(Vec2 proposed) const { return proposed; }

    Vec2 TargetContentOffsetForProposedContentOffset(Vec2 proposed) const;
    int numberOfItems() const;

    UICollectionView* collectionView = nullptr;
    bool snap = false;

    /// The point of the content from which the cells' centres are measured.
    ReferencePoint itemAnchor = ReferencePoint::BottomLeft;
};

} // namespace KorvelUtilities::UIKit
