#pragma once

#include "KorvelUtilities/UIKit/UINavigation/UIElements/UIView.h"

/// Flights and cross-fades of whole views, for callers to combine. Positions are world positions.
namespace KorvelUtilities::BGEngine::ViewAnimator {

Sequence Fly(AnyNode view, Vec2 endPosition, float endScale, float flyDuration,
             Platform::Ease ease = Platform::Ease::OutQuad);

/// Without `endScale` the view ends as high as the target.
Sequence FlyToTarget(AnyNode view, AnyNode targetView, float flyDuration, std::optional<float> endScale = std::nullopt,
                     Platform::Ease ease = Platform::Ease::OutQuad);

/// Flies to the target, calls `onImpact` and punches the target.
Sequence Collect(AnyNode view, AnyNode targetView, float flyDuration, std::optional<float> endScale = std::nullopt,
                 Platform::Ease ease = Platform::Ease::OutQuad, std::function<void()> onImpact = nullptr);

/// Turns `from` into `to` by way of two clones, which travel under `animationParent` and end inactive. `to` ends
/// active; a hidden `from` stays hidden.
Sequence CrossMove(UIKit::UIView* from, UIKit::UIView* to, UIKit::UIView* fromClone, UIKit::UIView* toClone,
                   AnyNode animationParent, float duration, bool hideSourceView, bool hideDestinationView);

/// Both views travel together while one turns into the other.
Sequence CrossMove(UIKit::UIView* from, UIKit::UIView* to, Vec2 initialPosition, Vec2 targetPosition, float duration);
Sequence CrossFade(UIKit::UIView* from, UIKit::UIView* to, float duration);
Sequence CrossScale(AnyNode from, AnyNode to, float duration);

} // namespace KorvelUtilities::BGEngine::ViewAnimator
