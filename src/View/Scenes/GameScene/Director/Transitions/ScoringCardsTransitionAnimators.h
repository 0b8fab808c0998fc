#pragma once

#include "View/UIKit.h"

/// The scene dims, and the cards and their explanation spring up one by one.
class PushScoringCardsScreenTransitionAnimator : public ITransitionAnimator {
public:
    void AnimateTransition(const TransitionContext& context) override;
};

/// They sink away in the opposite order.
class PopScoringCardsScreenTransitionAnimator : public ITransitionAnimator {
public:
    void AnimateTransition(const TransitionContext& context) override;
};
