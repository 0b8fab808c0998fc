#pragma once

#include "KorvelUtilities/UIKit/Layout/UIEdgeInsets.h"
#include "KorvelUtilities/UIKit/UIComponents/CollectionView/Layout/UICollectionViewLayout.h"

namespace KorvelUtilities::UIKit {

/// Items in one row along the scroll axis.
class LinearUICollectionViewLayout : public UICollectionViewLayout {
public:
    Vec2 collectionViewContentSize() const override;
    UICollectionViewLayoutAttributes LayoutAttributesForItemAtIndex(int index) const override;

    /// Puts the item nearest to the snapping point exactly on it.
    Vec2 SnappedContentOffsetForProposedContentOffset(Vec2 proposed) const override;

    virtual float ContentLength() const = 0;
    virtual std::optional<int> IndexForItemAtContentOffset(float contentOffset) const = 0;

    /// Of the item's centre.
    virtual float ItemContentOffsetAlongAxis(int index) const = 0;
    virtual Vec2 ItemSize(int index) const = 0;

    Vec2 ContentOffsetForItemAtIndex(int index) const;
    float ItemPositionAlongOppositeAxis(int index) const;
    int IndexOfItemToSnapTo(float contentOffset) const;

    Vec2 CombineAxisValues(float scrollAxisValue, float oppositeAxisValue) const;
    float AlongAxis(Vec2 value) const { return isHorizontal() ? value.x : value.y; }
    float AlongOppositeAxis(Vec2 value) const { return isHorizontal() ? value.y : value.x; }

    float leadingInsetAlongAxis() const { return isHorizontal() ? edgeInsets.left : edgeInsets.top; }
    float trailingInsetAlongAxis() const { return isHorizontal() ? edgeInsets.right : edgeInsets.bottom; }
    float leadingInsetAlongOppositeAxis() const;
    float normalizedOffsetToPivotAlongAxis() const;
    float normalizedOffsetToPivotAlongOppositeAxis() const;

    float spacing = 10;
    UIEdgeInsets edgeInsets;

    /// From the view's bottom-left corner; its centre when there is none.
    std::optional<Vec2> snappingPointInCollectionView;

private:
    bool isHorizontal() const;
};

} // namespace KorvelUtilities::UIKit
