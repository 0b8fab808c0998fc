#pragma once

#include "View/UIKit.h"

/// A banner drops in from above the screen.
class PushNotificationTransitionAnimator : public ITransitionAnimator {
public:
    void AnimateTransition(const TransitionContext& context) override;
};

/// It goes back up.
class PopNotificationTransitionAnimator : public ITransitionAnimator {
public:
    void AnimateTransition(const TransitionContext& context) override;
};
