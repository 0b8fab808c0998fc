#include "KorvelUtilities/UIKit/Layout/NodeLayoutExtensions.h"

#include "KorvelUtilities/UIKit/Layout/NodeGeometryExtensions.h"
#include "Platform/Core/Resources.h"

namespace KorvelUtilities::UIKit {

inline namespace NodeLayoutExtensions {

void SetWidth(AnyNode node, float to) {
    node->sizeDelta.x = to;
}

void SetHeight(AnyNode node, float to) {
    node->sizeDelta.y = to;
}

void SetSize(AnyNode node, float width, float height) {
    node->sizeDelta = {width, height};
}

void SetSize(AnyNode node, Vec2 size) {
    node->sizeDelta = size;
}

void MatchSize(AnyNode node, AnyNode withNode) {
    node->sizeDelta = withNode->size();
}

void SetAnchorsTo(AnyNode node, Anchors anchors) {
    node->anchorMin = anchors.min;
    node->anchorMax = anchors.max;
}

void AnchorTo(AnyNode node, ReferencePoint point, Vec2 offset, bool adjustPivot) {
    AnchorTo(node, Anchors::ForPoint(point), point, offset, adjustPivot);
}

void AnchorTo(AnyNode node, Anchors anchors, ReferencePoint point, Vec2 offset, bool adjustPivot) {
    SetAnchorsTo(node, anchors);
    if (adjustPivot) {
        SetPivot(node, point);
    }
    SetAnchoredPosition(node, offset, point);
}

void AnchorToStretchInParent(AnyNode node, UIEdgeInsets insets) {
    SetAnchorsTo(node, {.min = {0, 0}, .max = {1, 1}});
    node->SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

void AnchorToAspectFillInParent(Platform::Image* image) {
    const Vec2 area = AnyNode(image->node().parent())->size();
    const Vec2 picture = image->sprite ? image->sprite->size : area;
    const float aspect = picture.x / picture.y;
    SetSize(image, area.x / area.y < aspect ? Vec2(area.y * aspect, area.y) : Vec2(area.x, area.x / aspect));
    AnchorTo(image, ReferencePoint::Center);
}

void SetPivot(AnyNode node, ReferencePoint point) {
    node->pivot = NormalizedPosition(point);
}

void SetAnchoredPosition(AnyNode node, Vec2 position, std::optional<ReferencePoint> referencePoint) {
    const Vec2 point = referencePoint ? NormalizedPosition(*referencePoint) : node->pivot;
    node->anchoredPosition = position - LocalPositionForNormalizedPoint(node, point);
}

void SetOffset(AnyNode node, ReferencePoint fromPoint, ReferencePoint toPoint, AnyNode ofNode, Vec2 toOffset) {
    const Vec2 target = LocalPositionForNormalizedPoint(ofNode, NormalizedPosition(toPoint)) + toOffset;
    const Vec2 targetInParent = TransformPoint(ofNode, target, node->parent());
    node->SetLocalPosition(targetInParent - LocalPositionForNormalizedPoint(node, NormalizedPosition(fromPoint)));
}

void SetOffset(AnyNode node, ReferencePoint fromPoint, AnyNode toSamePointOfNode, Vec2 toOffset) {
    SetOffset(node, fromPoint, fromPoint, toSamePointOfNode, toOffset);
}

void StretchIn(AnyNode node, AnyNode inNode, Vec2 proportions, UIEdgeInsets insets) {
    SetSize(node, proportions * inNode->size() - insets.size());
    SetOffset(node, ReferencePoint::Center, inNode, insets.centerOffset());
}

void MatchLayout(AnyNode node, AnyNode withNode) {
    StretchIn(node, withNode);
}

} // namespace NodeLayoutExtensions

} // namespace KorvelUtilities::UIKit
