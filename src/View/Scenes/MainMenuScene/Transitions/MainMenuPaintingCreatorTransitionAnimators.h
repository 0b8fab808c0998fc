#pragma once

#include "View/UIKit.h"

/// The root menu clears away, and the sandbox slides in from all sides.
class PushMainMenuPaintingCreatorScreenTransitionAnimator : public ITransitionAnimator {
public:
    void AnimateTransition(const TransitionContext& context) override;
};

/// The sandbox slides out, and the root menu comes back.
class PopMainMenuPaintingCreatorScreenTransitionAnimator : public ITransitionAnimator {
public:
    void AnimateTransition(const TransitionContext& context) override;
};
