#pragma once

#include "Platform/Tweens/Tween.h"

/// The tweens of single values. Each fixes its end value now and reads its start value when its own turn comes.
namespace Platform::Tweens {

Tween To(Owner owner, std::function<float()> get, std::function<void(float)> set, float end, float duration);
Tween To(Owner owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);

// These belong to their node and have it as their target.

Tween MoveLocal(AnyNode node, Vec2 end, float duration);
Tween MoveLocalX(AnyNode node, float end, float duration);
Tween MoveLocalY(AnyNode node, float end, float duration);
Tween MoveAnchored(AnyNode node, Vec2 end, float duration);
Tween MoveAnchoredX(AnyNode node, float end, float duration);
Tween MoveAnchoredY(AnyNode node, float end, float duration);
Tween MoveWorld(AnyNode node, Vec2 end, float duration);
Tween Resize(AnyNode node, Vec2 endSizeDelta, float duration);
Tween Scale(AnyNode node, Vec2 end, float duration);
Tween Scale(AnyNode node, float end, float duration);
Tween Rotate(AnyNode node, float endDegrees, float duration);
Tween Fade(Group* group, float endAlpha, float duration);
Tween Fade(Graphic* graphic, float endAlpha, float duration);

/// Swings to alternate sides, fading out, and ends at rest.
Tween ShakeRotation(AnyNode node, float degrees, float duration, int vibrationsPerSecond);

/// Swings out by `punch`, and back past the start by the share `elasticity` of it, fading out, and ends at rest.
Tween PunchScale(AnyNode node, Vec2 punch, float duration, int vibrationsPerSecond, float elasticity = 1);

/// Kills the tweens that target the node. The sequences around them go on.
void KillAllOf(AnyNode node);

} // namespace Platform::Tweens
