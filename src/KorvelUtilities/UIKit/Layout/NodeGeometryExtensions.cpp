#include "KorvelUtilities/UIKit/Layout/NodeGeometryExtensions.h"

namespace KorvelUtilities::UIKit {

namespace {

/// A null ancestor stands for the world.
Platform::Affine ToAncestor(const Node& node, const Node* ancestor) {
    if (!ancestor) {
        return node.toWorld();
    }
    Platform::Affine transform;
    for (const Node* step = &node; step != ancestor; step = step->parent()) {
        transform = step->ToParent(step->parent()->rect()) * transform;
    }
    return transform;
}

} // namespace

inline namespace NodeGeometryExtensions {

void SetUIParent(AnyNode node, AnyNode parent) {
    node->SetParent(parent);
}

Vec2 LocalPositionForNormalizedPoint(AnyNode node, Vec2 normalizedPoint) {
    return (normalizedPoint - node->pivot) * node->size();
}

Vec2 TransformPoint(AnyNode node, Vec2 point, AnyNode to) {
    // Going no higher than needed keeps layout exact, also inside a view that is scaled to nothing.
    const Node* ancestor = &*to;
    while (ancestor && !node->IsWithin(*ancestor)) {
        ancestor = ancestor->parent();
    }
    const auto fromAncestor = ToAncestor(*to, ancestor).Inverse();
    return fromAncestor ? fromAncestor->Apply(ToAncestor(*node, ancestor).Apply(point)) : Vec2();
}

} // namespace NodeGeometryExtensions

} // namespace KorvelUtilities::UIKit
