#pragma once

#include "View/UIKit.h"

class YourTurnNotificationPresenter;

/// The plate that drops in when a turn begins. Between showings it rests above the screen.
class YourTurnNotificationScreen : public UIScreen {
public:
    void SetNotificationText(std::string text);
    Tween AnimateDropAndHide();

    YourTurnNotificationPresenter* presenter = nullptr;

private:
    void AssembleView() override;
    Vec2 hiddenPosition() const;

    UIView* contentContainer_ = nullptr;
    Label* titleText_ = nullptr;
    Vec2 laidOutPosition_;
    Tween showing_;
};
