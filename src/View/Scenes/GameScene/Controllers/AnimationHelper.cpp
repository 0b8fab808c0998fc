/*
 * Lays a copy over its reference, and later stops and resets it for its next use.
 */
#include "View/Scenes/GameScene/Controllers/AnimationHelper.h"

namespace AnimationHelper {

void PrepareDuplicateForAnimation(UIView* duplicate, AnyNode reference, AnyNode parent) {
    SetUIParent(duplicate, parent);
    MatchSize(duplicate, reference);
    // Set before the position, which is that of the pivot: with differing pivots, equal sizes
    // would not coincide.
    duplicate->node().pivot = reference->pivot;
    duplicate->node().SetWorldPosition(reference->worldPosition());
    duplicate->SetActive(true);
}

void ResetDefaultAnimationProperties(UIView* view) {
    view->node().SetScale(1);
    view->node().rotation = 0;
    AnchorTo(view, ReferencePoint::Center, {}, /*adjustPivot=*/true);
    view->varnelGroup->alpha = 1;
    view->varnelGroup->ignoresParentGroups = false;
}

void ReleaseToPool(UIView* view) {
    // A tween still running could change the values after the reset.
    Tweens::KillAllOf(view);
    ResetDefaultAnimationProperties(view);
    Pool::Release(view);
}

} // namespace AnimationHelper
