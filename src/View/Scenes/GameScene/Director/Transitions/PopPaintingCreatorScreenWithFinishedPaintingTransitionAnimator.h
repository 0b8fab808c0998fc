#pragma once

#include "View/UIKit.h"

/// Presents the finished painting, hands it and its ribbons to the player, brings the board back and has the director
/// move on to the next turn.
class PopPaintingCreatorScreenWithFinishedPaintingTransitionAnimator : public ITransitionAnimator {
public:
    void AnimateTransition(const TransitionContext& context) override;
};
