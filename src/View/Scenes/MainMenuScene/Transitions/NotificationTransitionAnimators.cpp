/*
 * Plays the banner's own show and hide tweens as its transitions, with a sound on arrival only.
 */
#include "View/Scenes/MainMenuScene/Transitions/NotificationTransitionAnimators.h"

#include "View/Scenes/Components/Notification/NotificationScreen.h"

void PushNotificationTransitionAnimator::AnimateTransition(const TransitionContext& context) {
    auto& banner = dynamic_cast<NotificationScreen&>(*context.toScreen);
    // Puts the banner at its hidden end at once, so that the show starts from there.
    banner.HideNotification().Complete();
    AudioController::PlayEffect(BundleAssets::Sound::notification);
    context.CompleteAfter(banner.ShowNotification());
}

void PopNotificationTransitionAnimator::AnimateTransition(const TransitionContext& context) {
    context.CompleteAfter(dynamic_cast<NotificationScreen&>(*context.fromScreen).HideNotification());
}
