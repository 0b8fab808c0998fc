/*
 * Slides a banner in from beyond the view's upper edge and out again, and turns its button, a
 * swipe and a time-out into one answer.
 */
#include "View/Scenes/Components/Notification/NotificationScreen.h"

#include "Platform/Core/Engine.h"

#include <algorithm>

namespace {

constexpr float slideDuration = 0.3f;

} // namespace

void NotificationScreen::AssembleView() {
    notificationView = UIObject::Create<NotificationView>(view, "Notification",
                                                          {view->width() - 200, NotificationView::defaultHeight});
    AnchorTo(notificationView, ReferencePoint::Top, {0, 18});
    // The way in returns to this place, whatever the tweens have done to the position since.
    laidOutPosition_ = notificationView->node().localPosition();
}

Tween NotificationScreen::ShowNotification() {
    return Tweens::MoveLocal(notificationView, laidOutPosition_, slideDuration).SetEase(Ease::OutBack, 2);
}

Tween NotificationScreen::HideNotification() {
    // In a view 600 high, a banner 100 high goes to 350.
    return Tweens::MoveLocal(notificationView, {0, (view->height() + notificationView->height()) / 2}, slideDuration);
}

Observable<bool> NotificationScreen::FirstAnswer(double endsAt) const {
    const double secondsLeft = std::max(0.0, endsAt - Engine::Current().now());
    // With `endsAt` 12 and the clock at 14, the timer gets 0 seconds, not -2.
    const auto dismissed = notificationView->swipedUp().MergeWith(Timer(secondsLeft));
    return buttonTapped().Select([] { return true; }).MergeWith(dismissed.Select([] { return false; })).First();
}
