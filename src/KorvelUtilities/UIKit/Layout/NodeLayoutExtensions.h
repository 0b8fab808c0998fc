#pragma once

#include "KorvelUtilities/EngineCore/PlatformNames.h"
#include "KorvelUtilities/UIKit/Layout/ReferencePoint.h"
#include "KorvelUtilities/UIKit/Layout/UIEdgeInsets.h"
#include "Platform/Scene/Image.h"

namespace KorvelUtilities::UIKit {

/// Sizes and places a node once, in UI units, with y up. Size a node before placing it.
inline namespace NodeLayoutExtensions {

void SetWidth(AnyNode node, float to);
void SetHeight(AnyNode node, float to);
void SetSize(AnyNode node, float width, float height);
void SetSize(AnyNode node, Vec2 size);
void MatchSize(AnyNode node, AnyNode withNode);

void SetAnchorsTo(AnyNode node, Anchors anchors);

/// Puts the node's `point` on the same point of its parent, shifted by `offset`.
void AnchorTo(AnyNode node, ReferencePoint point, Vec2 offset = {}, bool adjustPivot = false);
void AnchorTo(AnyNode node, Anchors anchors, ReferencePoint point, Vec2 offset = {}, bool adjustPivot = false);

/// The node fills its parent less the insets, and follows the parent's size from now on.
void AnchorToStretchInParent(AnyNode node, UIEdgeInsets insets = {});

/// Sizes a picture to cover its parent, centred, overflowing on one axis.
void AnchorToAspectFillInParent(Platform::Image* image);

/// Keeps the anchored position, so the rectangle moves.
void SetPivot(AnyNode node, ReferencePoint point);

/// Puts the node's `referencePoint`, or else its pivot, at `position` from its anchor.
void SetAnchoredPosition(AnyNode node, Vec2 position, std::optional<ReferencePoint> referencePoint = std::nullopt);

/// Puts the node's `fromPoint` on a point of any other node, shifted by `toOffset` in that node's units.
void SetOffset(AnyNode node, ReferencePoint fromPoint, ReferencePoint toPoint, AnyNode ofNode, Vec2 toOffset = {});
void SetOffset(AnyNode node, ReferencePoint fromPoint, AnyNode toSamePointOfNode, Vec2 toOffset = {});

/// Covers that share of any other node, less the insets.
void StretchIn(AnyNode node, AnyNode inNode, Vec2 proportions = {1, 1}, UIEdgeInsets insets = {});
void MatchLayout(AnyNode node, AnyNode withNode);

} // namespace NodeLayoutExtensions

} // namespace KorvelUtilities::UIKit
