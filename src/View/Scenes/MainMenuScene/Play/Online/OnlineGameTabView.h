#pragma once

#include "View/Scenes/MainMenuScene/Play/PlaySubTabView.h"

class LobbyView;
class OnlineGameTabPresenter;
class WaitingRoomView;

/// The Online sub-tab. It shows either the lobby or one game's waiting room.
class OnlineGameTabView : public PlaySubTabView {
public:
    void Initialize() override;

    void OpenLobby() { ShowWaitingRoom(false); }
    void OpenGameWaitingRoom() { ShowWaitingRoom(true); }

    /// Whether that game's room is up in an open tab, even if a popup covers it.
    bool IsShowingWaitingRoomOf(const std::string& gameId) const;
    /// The room of the same game, if it is still waiting.
    void ShowSameChoicesIn(PlaySubTabView& newView) const override;

    OnlineGameTabPresenter* presenter = nullptr;
    LobbyView* lobbyView = nullptr;
    WaitingRoomView* waitingRoomView = nullptr;

private:
    void ShowWaitingRoom(bool isShown);
};
