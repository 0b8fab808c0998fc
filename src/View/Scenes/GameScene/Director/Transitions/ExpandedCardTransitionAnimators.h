#pragma once

#include "View/UIKit.h"

/// The card flies back to the market. Input is locked until it is there.
class PopExpandedMarketCardScreenTransitionAnimator : public ITransitionAnimator {
public:
    void AnimateTransition(const TransitionContext& context) override;
};

/// The card flies back to the hand.
class PopExpandedInventoryCardScreenTransitionAnimator : public ITransitionAnimator {
public:
    void AnimateTransition(const TransitionContext& context) override;
};
