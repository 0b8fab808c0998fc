#pragma once

#include "View/UIKit.h"

/// The scene dims and the popup springs up. Every popup and menu of the app opens this way.
class PushConfirmActionPopupTransitionAnimator : public ITransitionAnimator {
public:
    static Sequence AnimatePopupPush(Image* backgroundImage, AnyNode contentContainer,
                                     std::optional<BundleSound> sound = std::nullopt);

    void AnimateTransition(const TransitionContext& context) override;
};

/// The popup sinks away and the scene brightens.
class PopConfirmActionPopupTransitionAnimator : public ITransitionAnimator {
public:
    static Sequence AnimatePopupPop(Image* backgroundImage, AnyNode contentContainer,
                                    std::optional<BundleSound> sound = std::nullopt);

    void AnimateTransition(const TransitionContext& context) override;
};
