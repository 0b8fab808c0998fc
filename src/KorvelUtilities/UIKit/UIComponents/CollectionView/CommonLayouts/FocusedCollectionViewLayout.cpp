/*
 * Takes the uniform row's attributes and changes only alpha and scale, by distance from the focal
 * point along the scroll axis, so positions and snapping stay those of the row.
 */
#include "KorvelUtilities/UIKit/UIComponents/CollectionView/CommonLayouts/FocusedCollectionViewLayout.h"

#include "KorvelUtilities/UIKit/UIComponents/CollectionView/UICollectionView.h"

#include <algorithm>

namespace KorvelUtilities::UIKit {

UICollectionViewLayoutAttributes FocusedCollectionViewLayout::LayoutAttributesForItemAtIndex(int index) const {
    auto attributes = UniformUICollectionViewLayout::LayoutAttributesForItemAtIndex(index);
    const Vec2 focus = focalPoint * collectionView->size() - collectionView->contentView->node().anchoredPosition;
    const float distance = std::abs(AlongAxis(focus - attributes.center));
    // 0 is in focus and 1 far away. With radius 200 and gradient 50, a distance of 225 gives 0.5,
    // hence alpha 0.65. A gradient of 0 leaves all items in focus.
    const float blur = gradientLength == 0 ? 0 : std::clamp((distance - focalRadius) / gradientLength, 0.f, 1.f);

    attributes.alpha = Platform::Lerp(alphaRange.to, alphaRange.from, blur);
    attributes.scale = Platform::Lerp(scaleRange.to, scaleRange.from, blur);
    return attributes;
}

} // namespace KorvelUtilities::UIKit
