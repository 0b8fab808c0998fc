/*
 * Bends the uniform row into an arc that depends on the current content offset, so attributes go
 * stale as soon as the view scrolls.
 */
#include "KorvelUtilities/UIKit/UIComponents/CollectionView/CommonLayouts/CyclicDepthCollectionViewLayout.h"

#include "KorvelUtilities/UIKit/UIComponents/CollectionView/UICollectionView.h"

#include <algorithm>
#include <numbers>

namespace KorvelUtilities::UIKit {

UICollectionViewLayoutAttributes CyclicDepthCollectionViewLayout::LayoutAttributesForItemAtIndex(int index) const {
    constexpr float quarterTurn = std::numbers::pi_v<float> / 2;
    auto attributes = UniformUICollectionViewLayout::LayoutAttributesForItemAtIndex(index);
    const Vec2 visibleCenter = collectionView->contentOffset() + collectionView->size() / 2;
    const float radius = collectionView->width() / 2 - cellSize.x / 2 - edgeSpacing;
    // Chosen so that an item one cell width from the centre lands at cell width plus spacing: with
    // a radius of 250 and 100 + 2, the sine is 0.408 and the shift 102.
    const float anglePerCell = std::asin(std::clamp((cellSize.x + spacingAroundCentralCell) / radius, -1.f, 1.f));
    const float cellsLeftOfCenter = (visibleCenter.x - attributes.center.x) / cellSize.x;
    // Past a quarter turn the sine would fall and bring far items back to the middle; clamped,
    // they stay at the side.
    const float swing = std::abs(std::sin(std::clamp(cellsLeftOfCenter * anglePerCell, -quarterTurn, quarterTurn)));

    attributes.depth = swing;
    attributes.interpolationFactor = swing;
    // Only the centre moves; scrollOffset keeps the place in the row.
    attributes.center = visibleCenter + Vec2(cellsLeftOfCenter >= 0 ? -radius : radius, -maxVerticalOffset) * swing;
    return attributes;
}

} // namespace KorvelUtilities::UIKit
