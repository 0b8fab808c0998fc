/*
 * Declares a choice button that also remembers its position in the row, as every change of state
 * needs it to find the picture.
 */
#pragma once

#include "View/Scenes/MainMenuScene/Controls/ChoiceButton.h"

/// A piece of a segmented row of choices.
class MiscButton : public ChoiceButton {
public:
    using ButtonPosition = MiscButtonPosition;

    static constexpr float defaultHeight = 35;

    void Initialize() override;
    void SetUp(std::string title, ButtonPosition buttonPosition);

private:
    void UpdateLook(State state) override;

    ButtonPosition buttonPosition_ = ButtonPosition::Center;
};
