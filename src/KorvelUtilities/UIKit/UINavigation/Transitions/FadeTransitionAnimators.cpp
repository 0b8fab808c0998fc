/*
 * Builds the fades as tweens on the screen's varnelGroup, whose end completes the transition.
 * Fading in first sets alpha to 0, while fading out starts from whatever alpha the screen has.
 */
#include "KorvelUtilities/UIKit/UINavigation/Transitions/FadeTransitionAnimators.h"

#include "Platform/Tweens/Tweens.h"

namespace KorvelUtilities::UIKit {

void FadeInTransitionAnimator::AnimateTransition(const TransitionContext& context) {
    Platform::Group* group = context.toScreen->view->varnelGroup;
    group->alpha = 0;
    context.CompleteAfter(Sequence(context).Append(Platform::Tweens::Fade(group, 1, duration_)));
}

void FadeOutTransitionAnimator::AnimateTransition(const TransitionContext& context) {
    Platform::Group* group = context.fromScreen->view->varnelGroup;
    context.CompleteAfter(Sequence(context).Append(Platform::Tweens::Fade(group, 0, duration_)));
}

} // namespace KorvelUtilities::UIKit
