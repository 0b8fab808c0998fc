#pragma once

#include "View/Scenes/MainMenuScene/Play/Online/LobbyRowUIData.h"
#include "View/Scenes/MainMenuScene/Play/Online/OnlineRowView.h"

class MainMenuButton;

/// One waiting game: its host, seats and clock, and a button to join or enter it.
class LobbyRowView : public OnlineRowView {
public:
    explicit LobbyRowView(LobbyRowUIData data) : gameData(std::move(data)) {}

    void Initialize() override;

    const LobbyRowUIData gameData;
    MainMenuButton* button = nullptr;

private:
    /// An icon and a text after it, `gap` to the right of `previous`.
    void AppendDetail(AnyNode previous, float gap, const BundleImage& icon, float iconWidth, Label* text);
    void CreateButton();
};
