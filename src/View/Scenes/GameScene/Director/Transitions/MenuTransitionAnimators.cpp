/*
 * Opens and closes the menu with the static popup animations, so it moves just as the popups do.
 * Each animator takes the menu from its end of the transition, passes on the background, the
 * options and the clack, and lets the context complete after the sequence it gets back.
 */
#include "View/Scenes/GameScene/Director/Transitions/MenuTransitionAnimators.h"

#include "View/Scenes/GameScene/Director/Transitions/ConfirmActionPopupTransitionAnimators.h"
#include "View/Scenes/GameScene/Hud/Menu/MenuScreen.h"

void PushMenuTransitionAnimator::AnimateTransition(const TransitionContext& context) {
    const auto* menu = static_cast<MenuScreen*>(context.toScreen);
    context.CompleteAfter(PushConfirmActionPopupTransitionAnimator::AnimatePopupPush(
        menu->background, menu->menuOptionsView, BundleAssets::Sound::menuClackIn));
}

void PopMenuTransitionAnimator::AnimateTransition(const TransitionContext& context) {
    const auto* menu = static_cast<MenuScreen*>(context.fromScreen);
    context.CompleteAfter(PopConfirmActionPopupTransitionAnimator::AnimatePopupPop(
        menu->background, menu->menuOptionsView, BundleAssets::Sound::menuClackIn));
}
