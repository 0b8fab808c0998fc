#pragma once

#include "View/UIKit.h"

/// The beginning and the end of a pooled copy that stands in for a view during an animation.
namespace AnimationHelper {

/// Shows the duplicate under `parent`, covering `reference`.
void PrepareDuplicateForAnimation(UIView* duplicate, AnyNode reference, AnyNode parent);

/// Makes the view upright, centred, opaque and of its own size.
void ResetDefaultAnimationProperties(UIView* view);

/// Ends the tweens that target the view, resets it and hands it to the pool. The sequences around them go on.
void ReleaseToPool(UIView* view);

} // namespace AnimationHelper
