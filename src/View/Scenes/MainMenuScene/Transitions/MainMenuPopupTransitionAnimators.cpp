/*
 * Gives the popups of the main menu the motion of the confirm-action popup. Each animator finds
 * the popup, passes its background and content to the shared static animation, and completes the
 * transition after it.
 */
#include "View/Scenes/MainMenuScene/Transitions/MainMenuPopupTransitionAnimators.h"

#include "View/Scenes/GameScene/Director/Transitions/ConfirmActionPopupTransitionAnimators.h"
#include "View/Scenes/MainMenuScene/MainMenuPopupScreen.h"

void PushMainMenuPopupTransitionAnimator::AnimateTransition(const TransitionContext& context) {
    const auto& popup = dynamic_cast<MainMenuPopupScreen&>(*context.toScreen);
    context.CompleteAfter(PushConfirmActionPopupTransitionAnimator::AnimatePopupPush(popup.background, popup.content));
}

void PopMainMenuPopupTransitionAnimator::AnimateTransition(const TransitionContext& context) {
    // On the way out the popup is the screen being left.
    const auto& popup = dynamic_cast<MainMenuPopupScreen&>(*context.fromScreen);
    context.CompleteAfter(PopConfirmActionPopupTransitionAnimator::AnimatePopupPop(popup.background, popup.content));
}
