/*
 * Builds tween sequences and returns them for the caller to play or combine. Flights stack up:
 * `Collect` appends `FlyToTarget`, which works out a scale and hands over to `Fly`. The
 * seven-argument `CrossMove` wraps the shorter one, which runs `CrossFade`, `CrossScale` and two
 * moves side by side. Positions and scales are read when a sequence is built, whereas activation
 * and placement wait in callbacks until playback reaches them.
 */
#include "KorvelUtilities/BGEngine/View/ViewAnimator.h"

#include "KorvelUtilities/Animation/TweenLibrary.h"
#include "Platform/Tweens/Tweens.h"

namespace KorvelUtilities::BGEngine::ViewAnimator {

namespace Tweens = Platform::Tweens;
using Platform::Ease;
using UIKit::UIView;

namespace {

/// Any of the views may be destroyed before the animation gets to it.
void SetActiveIfAlive(const Ref<UIView>& view, bool isActive) {
    if (view) {
        view->SetActive(isActive);
    }
}

} // namespace

Sequence Fly(AnyNode view, Vec2 endPosition, float endScale, float flyDuration, Ease ease) {
    return Sequence(view)
        .Append(Tweens::MoveWorld(view, endPosition, flyDuration).SetEase(ease))
        .Join(Tweens::Scale(view, endScale, flyDuration).SetEase(ease));
}

Sequence FlyToTarget(AnyNode view, AnyNode targetView, float flyDuration, std::optional<float> endScale, Ease ease) {
    // A view 50 high flying to a target 100 high ends at scale 2. A view without height keeps the
    // factor 1, which avoids a division by zero. The fallback is computed even when `endScale` is
    // given, so `targetView` is read either way.
    const float scale = endScale.value_or(view->height() > 0 ? targetView->height() / view->height() : 1);
    return Fly(view, targetView->worldPosition(), scale, flyDuration, ease);
}

Sequence Collect(AnyNode view, AnyNode targetView, float flyDuration, std::optional<float> endScale, Ease ease,
                 std::function<void()> onImpact) {
    const Sequence sequence(targetView);
    sequence.Append(FlyToTarget(view, targetView, flyDuration, endScale, ease));
    // Calling an empty `std::function` throws, so no callback is added for one.
    if (onImpact) {
        sequence.AppendCallback(std::move(onImpact));
    }
    return sequence.Append(Animation::TweenLibrary::PunchScale(targetView, 0.2f, 0.3f));
}

Sequence CrossMove(UIView* from, UIView* to, UIView* fromClone, UIView* toClone, AnyNode animationParent,
                   float duration, bool hideSourceView, bool hideDestinationView) {
    // Read before the clones are reparented and before playback, so later movement of the
    // originals does not change the path.
    const Vec2 initialPosition = from->node().worldPosition();
    const Vec2 targetPosition = to->node().worldPosition();
    toClone->node().SetParent(animationParent);
    toClone->node().scale = to->node().scale;
    fromClone->node().SetParent(animationParent);
    fromClone->node().scale = from->node().scale;

    // The callbacks run later, so they hold `Ref`s that can be tested then. A view that is not to
    // be hidden leaves a null entry, which `SetActiveIfAlive` skips.
    const std::vector<Ref<UIView>> clones{fromClone, toClone};
    const std::vector<Ref<UIView>> hidden{hideSourceView ? from : nullptr, hideDestinationView ? to : nullptr};
    return Sequence(animationParent)
        .AppendCallback([clones, hidden] {
            for (const auto& view : hidden) {
                SetActiveIfAlive(view, false);
            }
            for (const auto& clone : clones) {
                if (clone) {
                    clone->varnelGroup->ignoresParentGroups = true;
                    clone->SetActive(true);
                }
            }
        })
        .Append(CrossMove(fromClone, toClone, initialPosition, targetPosition, duration))
        .AppendCallback([clones, destination = Ref(to)] {
            // The real view appears in the same callback that hides its clone, so no gap opens
            // between them.
            SetActiveIfAlive(destination, true);
            for (const auto& clone : clones) {
                SetActiveIfAlive(clone, false);
            }
        });
}

Sequence CrossMove(UIView* from, UIView* to, Vec2 initialPosition, Vec2 targetPosition, float duration) {
    return Sequence(to)
        .AppendCallback([source = Ref(from), to, initialPosition] {
            // Both views start from one point, set only when playback gets here.
            to->node().SetWorldPosition(initialPosition);
            if (source) {
                source->node().SetWorldPosition(initialPosition);
            }
        })
        .Append(CrossFade(from, to, duration))
        .Join(CrossScale(from, to, duration))
        .Join(Tweens::MoveWorld(to, targetPosition, duration))
        .Join(Tweens::MoveWorld(from, targetPosition, duration));
}

Sequence CrossFade(UIView* from, UIView* to, float duration) {
    return Sequence(to)
        .Append(Tweens::Fade(from->varnelGroup, 0, duration))
        .Join(Tweens::Fade(to->varnelGroup, 0, duration).From());
}

Sequence CrossScale(AnyNode from, AnyNode to, float duration) {
    // With scales 1 and 2, `from` grows from 1 to 2 while `to`, reversed by `From()`, starts at 1
    // and grows to its own 2, so the two match in size throughout.
    const Vec2 fromScale = from->scale;
    const Vec2 toScale = to->scale;
    return Sequence(to)
        .Append(Tweens::Scale(from, toScale, duration))
        .Join(Tweens::Scale(to, fromScale, duration).From());
}

} // namespace KorvelUtilities::BGEngine::ViewAnimator
