/*
 * Runs one animated transition at a time, from muting the screens to calling back its owner.
 * Animate stores the transition, hides what lies between the two screens and starts an animator,
 * which reports back through a callback. Complete then restores the screens and calls the stored
 * completion, which may start the next transition straight away.
 */
#include "KorvelUtilities/UIKit/UINavigation/Transitions/TransitionController.h"

#include "KorvelUtilities/Logging/KVLog.h"
#include "KorvelUtilities/UIKit/UINavigation/Transitions/FadeTransitionAnimators.h"
#include "KorvelUtilities/UIKit/UINavigation/UIElements/UIWindow.h"
#include "Platform/Streams/Timers.h"

#include <algorithm>

namespace KorvelUtilities::UIKit {

namespace {

constexpr float defaultFadeDuration = 0.3f;

std::vector<UIScreen*> ScreensBetween(const Transition& transition, const std::vector<UIScreen*>& stack) {
    // Both screens must be in the stack and differ. For a pop from D to A in [A, B, C, D] the
    // range is B and C, and the order of the two does not matter.
    const auto [lower, upper] =
        std::minmax({std::ranges::find(stack, transition.fromScreen), std::ranges::find(stack, transition.toScreen)});
    return {lower + 1, upper};
}

} // namespace

void TransitionController::Animate(const Transition& transition, const std::vector<UIScreen*>& stack,
                                   TransitionAnimatorPtr animator, std::function<void()> completion) {
    currentTransition_ = transition;
    screensBetween_ = ScreensBetween(transition, stack);
    completion_ = std::move(completion);
    SetScreensAtRest(false);

    // Works once per transition: if the count is 4 at the start, the first call raises it to 5 and
    // any further call is ignored. A call after the controller has gone does nothing.
    const auto complete = [self = Ref(this), number = completedCount_] {
        if (self && self->completedCount_ == number) {
            self->Complete();
        }
    };
    try {
        if (!animator) {
            animator = ChooseAnimator(transition);
        }
        animator_ = animator;
        animator->AnimateTransition({transition.fromScreen, transition.toScreen, complete});
    } catch (...) {
        // A broken animation must not block the window for good.
        Logging::KVLog::LogException(std::current_exception());
        complete();
    }
}

TransitionAnimatorPtr TransitionController::ChooseAnimator(const Transition& transition) const {
    if (auto animator = transitioningDelegate ? transitioningDelegate->TransitionAnimator(transition) : nullptr) {
        return animator;
    }
    if (transition.operation == TransitionOperation::Push) {
        return std::make_shared<FadeInTransitionAnimator>(defaultFadeDuration);
    }
    return std::make_shared<FadeOutTransitionAnimator>(defaultFadeDuration);
}

void TransitionController::SetScreensAtRest(bool isAtRest) const {
    for (UIScreen* screen : screensBetween_) {
        screen->viewVarnel->isEnabled = isAtRest;
    }
    currentTransition_->fromScreen->SetInteractable(isAtRest);
    currentTransition_->toScreen->SetInteractable(isAtRest);
}

void TransitionController::Complete() {
    ++completedCount_;
    // Needs currentTransition_, so it comes before the reset.
    SetScreensAtRest(true);

    // The animator is probably the caller, and may have more to do in this frame.
    Platform::NextFrame().Subscribe(currentTransition_->toScreen->window, [finished = std::move(animator_)] {});
    currentTransition_.reset();
    // Emptied before the call, because the completion may enter Animate, which stores a new one in
    // the same field.
    std::exchange(completion_, nullptr)();
}

} // namespace KorvelUtilities::UIKit
