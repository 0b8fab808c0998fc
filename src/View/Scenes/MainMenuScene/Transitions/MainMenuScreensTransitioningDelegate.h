#pragma once

#include "View/UIKit.h"

/// Chooses how each screen of the main menu comes and goes.
class MainMenuScreensTransitioningDelegate : public IScreenTransitioningDelegate {
public:
    TransitionAnimatorPtr TransitionAnimator(const Transition& transition) override;
};
