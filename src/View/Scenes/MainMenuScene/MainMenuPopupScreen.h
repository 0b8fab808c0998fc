#pragma once

#include "View/UIKit.h"

/// A form or picker that springs up over the dimmed menu. Deriving from this, and setting both members, is all that a
/// screen needs to come and go that way.
class MainMenuPopupScreen : public UIScreen {
public:
    /// Dims what is behind.
    Image* background = nullptr;
    UIElement* content = nullptr;
};
