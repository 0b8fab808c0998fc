#pragma once

#include "View/Scenes/MainMenuScene/Play/Online/OnlineRowView.h"

/// One seat of the waiting room: its number, the player's name, and a crown for the host.
class WaitingRoomPlayerView : public OnlineRowView {
public:
    explicit WaitingRoomPlayerView(int index) : index_(index) {}

    void Initialize() override;
    void SetUp(std::string playerName, bool isHost);

private:
    int index_;
    Image* crownImage_ = nullptr;
    Label* playerNameText_ = nullptr;
};
