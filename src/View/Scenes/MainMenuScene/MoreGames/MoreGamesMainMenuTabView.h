#pragma once

#include "View/Scenes/MainMenuScene/Root/RootMainMenuTabView.h"

class KorvelGameView;

/// The maker's other games, side by side.
class MoreGamesMainMenuTabView : public RootMainMenuTabView {
public:
    void Initialize() override;

    KorvelGameView* brenmoorGameView = nullptr;
    KorvelGameView* tamblewickGameView = nullptr;
};
