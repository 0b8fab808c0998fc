#pragma once

#include "View/UIKit.h"

/// The board leaves, the players line up and the winner is named.
class PushWinnerPreviewTransitionAnimator : public ITransitionAnimator {
public:
    void AnimateTransition(const TransitionContext& context) override;
};

/// The line-up gives way to the score sheets.
class WinnerToFinalScoringTransitionAnimator : public ITransitionAnimator {
public:
    void AnimateTransition(const TransitionContext& context) override;
};

/// The score sheets and the players fly off to the sides.
class PopFinalScoringTransitionAnimator : public ITransitionAnimator {
public:
    void AnimateTransition(const TransitionContext& context) override;
};
