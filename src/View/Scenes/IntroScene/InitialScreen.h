#pragma once

#include "View/UIKit.h"

/// The game's logo and those of its makers, over the main menu's background.
class InitialScreen : public UIScreen {
public:
    /// Every picture is transparent from this call until its own fade starts.
    Sequence AnimateAppear();

    /// Leaves the background and the game's logo, which the main menu takes over.
    Sequence AnimateDisappear();

    Image* backgroundImage = nullptr;
    Image* varnelLogo = nullptr;
    Image* korvelLogo = nullptr;
    Image* zefkoLogo = nullptr;
    Image* olbrathGamesLogo = nullptr;
    Image* pelmoLogo = nullptr;

private:
    void AssembleView() override;
    void InitializeLayout();
};
