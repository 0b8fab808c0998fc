/*
 * Passes taps on the overlay on as taps outside the menu, which needs the button that AssembleView
 * creates.
 */
#pragma once

#include "View/Scenes/GameScene/Hud/Menu/MenuOptionsView.h"

/// The in-game menu, over the dimmed game.
class MenuScreen : public UIScreen {
public:
    Observable<Unit> tappedOutside() const { return backgroundButton_->tapped(); }

    Image* background = nullptr;
    MenuOptionsView* menuOptionsView = nullptr;

private:
    void AssembleView() override;

    BasicButton* backgroundButton_ = nullptr;
};
