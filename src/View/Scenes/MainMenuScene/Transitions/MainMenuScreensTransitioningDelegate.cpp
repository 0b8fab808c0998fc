/*
 * Finds the animator of a transition by asking a fixed table of functions in turn, each bound to
 * one screen type and its pair of animators. The first to recognise the screen makes a new
 * animator, and a screen that none recognises gets null.
 */
#include "View/Scenes/MainMenuScene/Transitions/MainMenuScreensTransitioningDelegate.h"

#include "View/Scenes/Components/Notification/NotificationScreen.h"
#include "View/Scenes/GameScene/Director/Transitions/ConfirmActionPopupTransitionAnimators.h"
#include "View/Scenes/GameScene/Popups/ConfirmActionPopupScreen.h"
#include "View/Scenes/MainMenuScene/MainMenuPopupScreen.h"
#include "View/Scenes/MainMenuScene/PaintingCreator/MainMenuPaintingCreatorScreen.h"
#include "View/Scenes/MainMenuScene/TabDetailScreen.h"
#include "View/Scenes/MainMenuScene/Transitions/MainMenuPaintingCreatorTransitionAnimators.h"
#include "View/Scenes/MainMenuScene/Transitions/MainMenuPopupTransitionAnimators.h"
#include "View/Scenes/MainMenuScene/Transitions/NotificationTransitionAnimators.h"
#include "View/Scenes/MainMenuScene/Transitions/TabDetailTransitionAnimators.h"

namespace {

/// Null unless the screen that comes or goes is a `Screen`.
template <class Screen, class PushAnimator, class PopAnimator>
TransitionAnimatorPtr AnimatorFor(const Transition& transition) {
    // A push is judged by the screen that arrives and any other operation by the one that leaves,
    // so the screen underneath has no say.
    if (transition.operation == TransitionOperation::Push) {
        // The cast also accepts derived screens: SelectScoringCardScreen is served by the entry of
        // MainMenuPopupScreen.
        return dynamic_cast<Screen*>(transition.toScreen) ? std::make_shared<PushAnimator>() : nullptr;
    }
    return dynamic_cast<Screen*>(transition.fromScreen) ? std::make_shared<PopAnimator>() : nullptr;
}

// The first match wins, so an entry for a derived screen must stand before that of its base, or it
// is never reached.
constexpr std::array animatorsByScreen{
    &AnimatorFor<ConfirmActionPopupScreen, PushConfirmActionPopupTransitionAnimator,
                 PopConfirmActionPopupTransitionAnimator>,
    &AnimatorFor<MainMenuPopupScreen, PushMainMenuPopupTransitionAnimator, PopMainMenuPopupTransitionAnimator>,
    &AnimatorFor<MainMenuPaintingCreatorScreen, PushMainMenuPaintingCreatorScreenTransitionAnimator,
                 PopMainMenuPaintingCreatorScreenTransitionAnimator>,
    &AnimatorFor<TabDetailScreen, PushTabDetailTransitionAnimator, PopTabDetailTransitionAnimator>,
    &AnimatorFor<NotificationScreen, PushNotificationTransitionAnimator, PopNotificationTransitionAnimator>,
};

} // namespace

TransitionAnimatorPtr MainMenuScreensTransitioningDelegate::TransitionAnimator(const Transition& transition) {
    for (const auto animatorFor : animatorsByScreen) {
        if (auto animator = animatorFor(transition)) {
            return animator;
        }
    }
    return nullptr;
}
