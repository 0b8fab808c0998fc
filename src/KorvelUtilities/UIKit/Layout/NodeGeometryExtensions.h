#pragma once

#include "KorvelUtilities/EngineCore/PlatformNames.h"

namespace KorvelUtilities::UIKit {

inline namespace NodeGeometryExtensions {

/// Keeps the anchored position, scale and rotation, not the place on screen.
void SetUIParent(AnyNode node, AnyNode parent);

/// Measured from the node's pivot.
Vec2 LocalPositionForNormalizedPoint(AnyNode node, Vec2 normalizedPoint);

/// Carries a local point of one node into the local space of another.
Vec2 TransformPoint(AnyNode node, Vec2 point, AnyNode to);

} // namespace NodeGeometryExtensions

} // namespace KorvelUtilities::UIKit
