#pragma once

#include "Support/App/MenuPlayer.h"

class WaitingRoomView;

/// Works the Online sub-tab by taps. Each step returns once the server has answered and the screen has followed.
class LobbyPlayer {
public:
    explicit LobbyPlayer(TestApp& app) : app_(app), menu_(app) {}

    /// From the root menu.
    void OpenLobby();

    void Tap(const Texts::TextKey& text);
    void Tap(Platform::AnyNode node);

    /// Lets messages arrive, and the lists be rebuilt after them.
    void Wait();

    /// In the open form for a new game.
    void AddSeat();
    void MakePrivate();

    /// Opens the popup and types the key.
    void EnterKey(const std::string& key);

    /// The button of the open popup.
    void Confirm() { Tap(app_.Get("Content/Action")); }

    /// Null while the lobby is shown.
    WaitingRoomView* waitingRoom();

private:
    TestApp& app_;
    MenuPlayer menu_;
};
