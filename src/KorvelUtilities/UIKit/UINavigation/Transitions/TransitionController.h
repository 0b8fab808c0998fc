#pragma once

#include "KorvelUtilities/UIKit/UINavigation/Transitions/Transition.h"

namespace KorvelUtilities::UIKit {

/// Runs a window's animated transitions. Meanwhile the two screens are muted and those between them hidden.
class TransitionController : public Platform::Referable {
public:
    /// Without an animator, the delegate's choice or else a fade is used.
    void Animate(const Transition& transition, const std::vector<UIScreen*>& stack, TransitionAnimatorPtr animator,
                 std::function<void()> completion);

    const std::optional<Transition>& currentTransition() const { return currentTransition_; }

    std::shared_ptr<IScreenTransitioningDelegate> transitioningDelegate;

private:
    TransitionAnimatorPtr ChooseAnimator(const Transition& transition) const;
    void SetScreensAtRest(bool isAtRest) const;
    void Complete();

    std::optional<Transition> currentTransition_;
    std::vector<UIScreen*> screensBetween_;
    TransitionAnimatorPtr animator_;
    std::function<void()> completion_;

    /// Tells a late call from the end of the present transition.
    int completedCount_ = 0;
};

} // namespace KorvelUtilities::UIKit
