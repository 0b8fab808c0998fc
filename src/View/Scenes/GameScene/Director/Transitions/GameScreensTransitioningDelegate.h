#pragma once

#include "View/UIKit.h"

/// Chooses how each screen of the game scene comes and goes.
class GameScreensTransitioningDelegate : public IScreenTransitioningDelegate {
public:
    TransitionAnimatorPtr TransitionAnimator(const Transition& transition) override;
};
