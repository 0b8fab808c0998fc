/*
 * Declares a choice button that swaps its background and title colour as a tab is selected or
 * left.
 */
#pragma once

#include "View/Scenes/MainMenuScene/Controls/ChoiceButton.h"

/// The header of a sub-tab.
class MainMenuTabButton : public ChoiceButton {
public:
    static constexpr float defaultHeight = 48;

    void Initialize() override;
    void SetUp(std::string title, bool isSelected);

private:
    void UpdateLook(State state) override;
};
