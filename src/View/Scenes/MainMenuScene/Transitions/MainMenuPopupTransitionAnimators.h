#pragma once

#include "View/UIKit.h"

/// A form or picker springs up as the menu dims.
class PushMainMenuPopupTransitionAnimator : public ITransitionAnimator {
public:
    void AnimateTransition(const TransitionContext& context) override;
};

/// It sinks away as the menu brightens.
class PopMainMenuPopupTransitionAnimator : public ITransitionAnimator {
public:
    void AnimateTransition(const TransitionContext& context) override;
};
