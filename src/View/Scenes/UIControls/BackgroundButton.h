#pragma once

#include "View/Scenes/UIControls/FilteredButton.h"

/// Catches the taps beside a popup or an enlarged card.
class BackgroundButton : public FilteredButton {
protected:
    ColorBlock DefaultColors() const override {
        return {.normal = Color::white,
                .highlighted = Color::white,
                .pressed = ColorUtilities::Grey(180),
                .selected = Color::white,
                .disabled = Color::white};
    }
};
