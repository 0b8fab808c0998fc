#pragma once

#include "View/Scenes/MainMenuScene/Play/Seats/PlayerNameView.h"

/// The name of a game's only player, on a large plate.
class EditablePlayerNameView : public PlayerNameView {
public:
    static constexpr Vec2 defaultSize{560, 60};

    void Initialize() override;
};
