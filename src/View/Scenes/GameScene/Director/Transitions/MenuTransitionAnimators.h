#pragma once

#include "View/UIKit.h"

/// Opens the menu like a popup, with a clack.
class PushMenuTransitionAnimator : public ITransitionAnimator {
public:
    void AnimateTransition(const TransitionContext& context) override;
};

/// Closes the menu like a popup, with a clack.
class PopMenuTransitionAnimator : public ITransitionAnimator {
public:
    void AnimateTransition(const TransitionContext& context) override;
};
