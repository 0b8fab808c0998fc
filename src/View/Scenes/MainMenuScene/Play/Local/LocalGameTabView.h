#pragma once

#include "View/Scenes/MainMenuScene/Play/GameSetUpView.h"

class LocalGameTabPresenter;

/// The set-up of a game for two to five on this device, with everything open to change.
class LocalGameTabView : public GameSetUpView {
public:
    LocalGameTabPresenter* presenter = nullptr;
};
