#pragma once

#include "View/Scenes/UIControls/BasicButton.h"

/// The number of players, between a button for fewer and one for more. The view sizes itself.
class AddRemovePlayerView : public UIView {
public:
    void Initialize() override;

    void UpdatePlayerCount(int count) { playerCountText->text = std::to_string(count); }
    void EnableButtons(bool enable);

    Observable<Unit> addPlayerTapped() const { return addPlayerButton->tapped(); }
    Observable<Unit> removePlayerTapped() const { return removePlayerButton->tapped(); }

    Label* playerCountText = nullptr;
    BasicButton* addPlayerButton = nullptr;
    BasicButton* removePlayerButton = nullptr;

private:
    /// Returns the one in the middle.
    Image* CreateIcons();
};
