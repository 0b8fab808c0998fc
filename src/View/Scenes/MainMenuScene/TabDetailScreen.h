#pragma once

#include "View/UIKit.h"

class MainMenuButton;

/// A page that slides up over the Profile tab, whose title and back button give way to its own.
class TabDetailScreen : public UIScreen {
public:
    /// Slides the page to its place, or below the screen.
    virtual Tween MoveContent(bool moveIn, float duration) = 0;

    Label* titleText = nullptr;
    MainMenuButton* backButton = nullptr;
};
