#include "KorvelUtilities/UIKit/Layout/UILayout.h"

#include "KorvelUtilities/UIKit/Layout/NodeGeometryExtensions.h"
#include "KorvelUtilities/UIKit/Layout/NodeLayoutExtensions.h"
#include "KorvelUtilities/UIKit/UINavigation/UIElements/UIVarnel.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Services/IDisplay.h"

namespace KorvelUtilities::UIKit::UILayout {

namespace {

const Platform::IDisplay& Display() {
    return Platform::Engine::Current().services().display;
}

int IndexOf(ReferenceAxis axis) {
    return axis == ReferenceAxis::Horizontal ? 0 : 1;
}

/// The part of the screen that the interface covers.
Platform::Rect CoveredArea() {
    return Platform::Scaler::CoveredArea(Display().screenSize().ToVec2());
}

/// The safe area within the part that the interface covers.
Platform::Rect CoveredSafeArea() {
    return Display().safeArea().Intersection(CoveredArea());
}

} // namespace

Vec2 NormalizedSafeAreaOffset(ReferencePoint point) {
    const Platform::Rect covered = CoveredArea();
    const Platform::Rect safeArea = CoveredSafeArea();
    const Vec2 offset = safeArea.origin - covered.origin + (safeArea.size - covered.size) * NormalizedPosition(point);
    return {offset.x / covered.size.x, offset.y / covered.size.y};
}

Vec2 SafeAreaOffsetInVarnel(ReferencePoint point, const UIVarnel* root) {
    return NormalizedSafeAreaOffset(point) * root->size();
}

Vec2 SafeAreaSizeInVarnel(const UIVarnel* root) {
    return CoveredSafeArea().size / root->varnelScaler->scaleFactor();
}

UIEdgeInsets SafeAreaInsetsInVarnel(const UIVarnel* root) {
    const Vec2 bottomLeft = SafeAreaOffsetInVarnel(ReferencePoint::BottomLeft, root);
    const Vec2 topRight = SafeAreaOffsetInVarnel(ReferencePoint::TopRight, root);
    return {bottomLeft.x, -topRight.x, -topRight.y, bottomLeft.y};
}

Vec2 DistanceVector(ReferencePoint fromPoint, AnyNode node, ReferencePoint toPoint, AnyNode ofNode, AnyNode inSpace) {
    const auto locate = [inSpace](AnyNode owner, ReferencePoint point) {
        return TransformPoint(owner, LocalPositionForNormalizedPoint(owner, NormalizedPosition(point)), inSpace);
    };
    return locate(ofNode, toPoint) - locate(node, fromPoint);
}

float PreferredStackLength(ReferenceAxis axis, const NodeList& items, float spacing, float leadingInset,
                           float trailingInset) {
    float length = 0;
    for (const AnyNode item : items) {
        length += item->size()[IndexOf(axis)];
    }
    return length + (static_cast<float>(items.size()) - 1) * spacing + leadingInset + trailingInset;
}

void StackToExpandVertically(const NodeList& items, AnyNode inContainer, float spacing, float topInset,
                             float bottomInset, bool adjustContainerHeight) {
    StackToExpandAlongAxis(ReferenceAxis::Vertical, items, inContainer, spacing, topInset, bottomInset,
                           adjustContainerHeight);
}

void StackToExpandHorizontally(const NodeList& items, AnyNode inContainer, float spacing, float leftInset,
                               float rightInset, bool adjustContainerWidth) {
    StackToExpandAlongAxis(ReferenceAxis::Horizontal, items, inContainer, spacing, leftInset, rightInset,
                           adjustContainerWidth);
}

void StackToExpandAlongAxis(ReferenceAxis axis, const NodeList& items, AnyNode inContainer, float spacing,
                            float leadingInset, float trailingInset, bool adjustContainerLength) {
    const float length = PreferredStackLength(axis, items, spacing, leadingInset, trailingInset);
    StackAlongAxis(axis, items, inContainer, spacing, leadingInset, length, adjustContainerLength);
}

void StackAlongAxis(ReferenceAxis axis, const NodeList& items, AnyNode inContainer, float spacing, float leadingInset,
                    float preferredContainerLength, bool adjustContainerLength) {
    if (items.empty()) {
        return;
    }
    if (adjustContainerLength) {
        inContainer->sizeDelta[IndexOf(axis)] = preferredContainerLength;
    }
    const bool isHorizontal = axis == ReferenceAxis::Horizontal;
    const Vec2 direction = isHorizontal ? Vec2(1, 0) : Vec2(0, -1);
    const ReferencePoint leadingEdge = isHorizontal ? ReferencePoint::Left : ReferencePoint::Top;
    SetOffset(items.front(), leadingEdge, ReferencePoint::Center, inContainer,
              direction * (leadingInset - preferredContainerLength / 2));
    for (std::size_t index = 1; index < items.size(); ++index) {
        SetOffset(items[index], leadingEdge, Opposite(leadingEdge), items[index - 1], direction * spacing);
    }
}

} // namespace KorvelUtilities::UIKit::UILayout
