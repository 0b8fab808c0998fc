#pragma once

#include "View/Scenes/Components/Notification/GameNotification.h"
#include "View/UIKit.h"

class MainMenuButton;

/// The plate of a notification banner: one line, and a button that leads to the game.
class NotificationView : public UIView {
public:
    static constexpr float defaultHeight = 100;

    void Initialize() override;
    void SetUp(GameNotification notification);

    Observable<Unit> swipedUp() const { return swipedUp_; }
    Observable<Unit> actionButtonTapped() const;

private:
    Label* descriptionText_ = nullptr;
    MainMenuButton* actionButton_ = nullptr;
    Observable<Unit> swipedUp_;
};
