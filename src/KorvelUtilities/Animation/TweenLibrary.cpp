/*
 * Builds the show, hide, move and emphasis animations from the platform's basic tweens. PopOut and
 * SinkIn are a pair around the same small scale, while the directional variants only turn a
 * distance into a vector for FlyOut or FlyIn.
 */
#include "KorvelUtilities/Animation/TweenLibrary.h"

#include "Platform/Tweens/Tweens.h"

namespace KorvelUtilities::Animation::TweenLibrary {

namespace {

namespace Tweens = Platform::Tweens;
using Platform::Ease;

constexpr float sunkenScale = 0.6f;

} // namespace

Sequence PopOut(AnyNode node, float duration, float overshoot, float targetScale) {
    return Sequence(node)
        .AppendCallback([&target = *node] {
            // Shrunk before it is activated, so the node does not appear at its old size first.
            target.SetScale(sunkenScale);
            target.SetActive(true);
        })
        .Append(Tweens::Scale(node, targetScale, duration).SetEase(Ease::OutBack, overshoot));
}

Sequence SinkIn(AnyNode node, float duration, float overshoot) {
    return Sequence(node)
        .Append(Tweens::Scale(node, sunkenScale, duration).SetEase(Ease::InBack, overshoot))
        .AppendCallback([&target = *node] { target.SetActive(false); });
}

Tween FlyOut(AnyNode node, Vec2 distance, float duration) {
    return Tweens::MoveLocal(node, distance, duration).Relative().SetEase(Ease::InCubic);
}

Tween FlyOutYToTop(AnyNode node, float distance, float duration) {
    return FlyOut(node, {0, distance}, duration);
}

Tween FlyOutXToRight(AnyNode node, float distance, float duration) {
    return FlyOut(node, {distance, 0}, duration);
}

Tween FlyOutXToLeft(AnyNode node, float distance, float duration) {
    return FlyOut(node, {-distance, 0}, duration);
}

Tween FlyIn(AnyNode node, Vec2 distance, float duration, bool overshoot, float overshootFactor) {
    // The position at the call is the one to return to: a node at (10, 0) with a distance of (100,
    // 0) starts at (110, 0) and ends at (10, 0).
    return Tweens::MoveLocal(node, node->localPosition() + distance, duration)
        .From()
        .SetEase(overshoot ? Ease::OutBack : Ease::OutCubic, overshootFactor);
}

Tween FlyInYFromTop(AnyNode node, float distance, float duration, bool overshoot, float overshootFactor) {
    return FlyIn(node, {0, distance}, duration, overshoot, overshootFactor);
}

Tween FlyInXFromRight(AnyNode node, float distance, float duration, bool overshoot, float overshootFactor) {
    return FlyIn(node, {distance, 0}, duration, overshoot, overshootFactor);
}

Tween ShakeZRotation(AnyNode node, float strength, float duration) {
    // Aims at six vibrations in total: a duration of 0.5 gives 12 per second. The test keeps a
    // zero duration out of the division.
    const int vibrationsPerSecond = duration > 0 ? static_cast<int>(6 / duration) : 0;
    return Tweens::ShakeRotation(node, strength, duration, vibrationsPerSecond);
}

Sequence PunchScale(AnyNode node, float punch, float duration) {
    // The punch takes nine tenths of the time and settling the rest: 0.45 and 0.05 for a duration
    // of 0.5. The final scale is read from x alone, at the call, which suits a uniformly scaled
    // node.
    return Sequence(node)
        .Append(Tweens::PunchScale(node, Vec2::Uniform(punch), 0.9f * duration, /*vibrationsPerSecond=*/10))
        .Append(Tweens::Scale(node, node->scale.x, 0.1f * duration));
}

} // namespace KorvelUtilities::Animation::TweenLibrary
