#pragma once

#include "View/UIKit.h"

/// The board makes way for another player's hand and paintings.
class PushOpponentPreviewTransitionAnimator : public ITransitionAnimator {
public:
    void AnimateTransition(const TransitionContext& context) override;
};

/// The preview makes way for the board.
class PopOpponentPreviewTransitionAnimator : public ITransitionAnimator {
public:
    void AnimateTransition(const TransitionContext& context) override;
};
