#pragma once

#include "View/Scenes/Components/Notification/NotificationView.h"

/// The banner, in either scene, that calls the player to another online game. It never closes itself.
class NotificationScreen : public UIScreen {
public:
    static constexpr double secondsUntilAutoRemoved = 5;

    void SetUp(GameNotification notification) { notificationView->SetUp(notification); }

    Tween ShowNotification();
    Tween HideNotification();

    Observable<Unit> buttonTapped() const { return notificationView->actionButtonTapped(); }

    /// One value, when the banner should close: true for its button, false for a swipe or the time-out at `endsAt`, on
    /// the engine's clock. A banner shown again in a new layout keeps the end of the one that it replaces.
    Observable<bool> FirstAnswer(double endsAt) const;

    NotificationView* notificationView = nullptr;

private:
    void AssembleView() override;

    Vec2 laidOutPosition_;
};
