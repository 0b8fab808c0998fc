/*
 * Offers the menu's choices as public buttons, which are null until Initialize has run, so SetUp
 * must come after it.
 */
#pragma once

#include "View/Scenes/UIControls/ActionButton.h"

/// The plate of the in-game menu, with its three buttons.
class MenuOptionsView : public UIView {
public:
    static constexpr Vec2 defaultSize{316, 319};

    void Initialize() override;
    // Hides the button altogether when abandoning is not possible.
    void SetUp(bool canAbandonGame) { abandonGameButton->SetActive(canAbandonGame); }

    ActionButton* resumeButton = nullptr;
    ActionButton* mainMenuButton = nullptr;
    ActionButton* abandonGameButton = nullptr;

private:
    ActionButton* CreateOption(std::string name, ActionButton::ColorStyle color, std::string title, float fontSize);
};
