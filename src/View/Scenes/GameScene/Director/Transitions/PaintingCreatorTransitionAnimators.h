#pragma once

#include "View/UIKit.h"

/// The board makes way, and its small painting grows into the creator's.
class PushPaintingCreatorScreenTransitionAnimator : public ITransitionAnimator {
public:
    void AnimateTransition(const TransitionContext& context) override;
};

/// The unfinished painting shrinks back into its corner of the board.
class PopPaintingCreatorScreenTransitionAnimator : public ITransitionAnimator {
public:
    void AnimateTransition(const TransitionContext& context) override;
};
