#pragma once

#include "KorvelUtilities/Base/Types/Range.h"
#include "KorvelUtilities/UIKit/UIComponents/CollectionView/CommonLayouts/UniformUICollectionViewLayout.h"

namespace KorvelUtilities::UIKit {

/// A row whose items fade and shrink away from a focal point.
class FocusedCollectionViewLayout : public UniformUICollectionViewLayout {
public:
    UICollectionViewLayoutAttributes LayoutAttributesForItemAtIndex(int index) const override;

    /// A normalised point of the view.
    Vec2 focalPoint{0.5, 0.5};
    float focalRadius = 200;
    float gradientLength = 50;

    // From far away to in focus.
    Base::Range<float> alphaRange{0.3f, 1};
    Base::Range<Vec2> scaleRange{{0.6, 0.6}, {1, 1}};
};

} // namespace KorvelUtilities::UIKit
