#pragma once

#include "KorvelUtilities/EngineCore/PlatformNames.h"

/// The standard ways for a node to come, go and draw attention. Each tween belongs to its node.
namespace KorvelUtilities::Animation::TweenLibrary {

/// Activates the node, shrunken, when it starts, and lets it grow.
Sequence PopOut(AnyNode node, float duration, float overshoot = Platform::defaultOvershoot, float targetScale = 1);

/// Shrinks the node and deactivates it.
Sequence SinkIn(AnyNode node, float duration, float overshoot = Platform::defaultOvershoot);

/// Moves the node by `distance` from wherever it is when the tween starts.
Tween FlyOut(AnyNode node, Vec2 distance, float duration);
Tween FlyOutYToTop(AnyNode node, float distance, float duration);
Tween FlyOutXToRight(AnyNode node, float distance, float duration);
Tween FlyOutXToLeft(AnyNode node, float distance, float duration);

/// Displaces the node by `distance` now, and brings it back.
Tween FlyIn(AnyNode node, Vec2 distance, float duration, bool overshoot,
            float overshootFactor = Platform::defaultOvershoot);
Tween FlyInYFromTop(AnyNode node, float distance, float duration, bool overshoot,
                    float overshootFactor = Platform::defaultOvershoot);
Tween FlyInXFromRight(AnyNode node, float distance, float duration, bool overshoot,
                      float overshootFactor = Platform::defaultOvershoot);

/// `strength` is in degrees.
Tween ShakeZRotation(AnyNode node, float strength, float duration);

/// Ends at the scale that the node has now.
Sequence PunchScale(AnyNode node, float punch, float duration);

} // namespace KorvelUtilities::Animation::TweenLibrary
