#pragma once

#include "View/UIKit.h"

/// A page slides up over the Profile tab, and takes over its title and its back button.
class PushTabDetailTransitionAnimator : public ITransitionAnimator {
public:
    void AnimateTransition(const TransitionContext& context) override;
};

/// The page slides down again, and the tab gets both back.
class PopTabDetailTransitionAnimator : public ITransitionAnimator {
public:
    void AnimateTransition(const TransitionContext& context) override;
};
