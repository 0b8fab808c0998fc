/*
 * Each tap helper ends in Wait, so the next step meets lists that have had time to follow.
 * EnterKey ends with typing instead, and leaves the popup open for the caller to confirm.
 */
#include "Support/App/LobbyPlayer.h"

#include "Platform/Text/TextInput.h"
#include "View/Scenes/MainMenuScene/Play/Online/WaitingRoom/WaitingRoomView.h"
#include "View/Scenes/MainMenuScene/Play/Seats/AddRemovePlayerView.h"

void LobbyPlayer::OpenLobby() {
    menu_.OpenTab(MainMenuRootOption::Play);
    Tap(Texts::UI::MainMenu::online);
}

void LobbyPlayer::Tap(const Texts::TextKey& text) {
    menu_.Tap(text);
    Wait();
}

void LobbyPlayer::Tap(AnyNode node) {
    app_.Tap(node);
    Wait();
}

void LobbyPlayer::Wait() {
    app_.RunFor(0.8);
    app_.Settle();
}

void LobbyPlayer::AddSeat() {
    Tap(app_.All<AddRemovePlayerView>().back()->addPlayerButton);
}

void LobbyPlayer::MakePrivate() {
    Tap(app_.Get("Private Game/Checkbox"));
}

void LobbyPlayer::EnterKey(const std::string& key) {
    // Reuses a popup that is already open, so a second key can be typed without going back to the
    // join button.
    if (!app_.Find("Private Key Input")) {
        Tap(Texts::UI::MainMenu::joinGame);
    }
    Tap(app_.All<TextInput>().back());
    app_.Type(key);
}

WaitingRoomView* LobbyPlayer::waitingRoom() {
    const auto rooms = app_.All<WaitingRoomView>();
    return rooms.empty() ? nullptr : rooms.front();
}
