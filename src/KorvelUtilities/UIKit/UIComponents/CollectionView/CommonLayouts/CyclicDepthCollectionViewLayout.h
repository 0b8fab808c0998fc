#pragma once

#include "KorvelUtilities/UIKit/UIComponents/CollectionView/CommonLayouts/UniformUICollectionViewLayout.h"

namespace KorvelUtilities::UIKit {

/// A horizontal carousel: the items swing around the visible centre, whose item is in front.
class CyclicDepthCollectionViewLayout : public UniformUICollectionViewLayout {
public:
    UICollectionViewLayoutAttributes LayoutAttributesForItemAtIndex(int index) const override;

    float edgeSpacing = 200;
    float spacingAroundCentralCell = 2;
    float maxVerticalOffset = 20;
};

} // namespace KorvelUtilities::UIKit
