/*
 * Declares two animators that differ in which screen they fade: the arriving one or the leaving
 * one. Each keeps only its duration between calls, and takes the screens from the context it is
 * given.
 */
#pragma once

#include "KorvelUtilities/UIKit/UINavigation/Transitions/Transition.h"

namespace KorvelUtilities::UIKit {

/// Fades the arriving screen in.
class FadeInTransitionAnimator : public ITransitionAnimator {
public:
    explicit FadeInTransitionAnimator(float duration) : duration_(duration) {}

    void AnimateTransition(const TransitionContext& context) override;

private:
    float duration_;
};

/// Fades the leaving screen out.
class FadeOutTransitionAnimator : public ITransitionAnimator {
public:
    explicit FadeOutTransitionAnimator(float duration) : duration_(duration) {}

    void AnimateTransition(const TransitionContext& context) override;

private:
    float duration_;
};

} // namespace KorvelUtilities::UIKit
