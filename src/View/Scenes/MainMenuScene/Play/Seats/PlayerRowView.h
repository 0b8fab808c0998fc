/*
 * Extends the editable name with a number label, which is null until `Initialize` has run, so
 * `SetUp` comes after it.
 */
#pragma once

#include "View/Scenes/MainMenuScene/Play/Seats/PlayerNameView.h"

/// A seat's number and name.
class PlayerRowView : public PlayerNameView {
public:
    static Vec2 defaultSize();

    void Initialize() override;
    void SetUp(int index, SeatName assignedName);

private:
    Label* playerNumberText_ = nullptr;
};
