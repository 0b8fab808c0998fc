/*
 * Walks through the online lobby beside a headless second user: a private game is created, its
 * room fills, a key that fits no game is entered, and the server at last demands another version.
 * Bea's two open games exist before the app launches.
 */
#include "Support/App/LobbyPlayer.h"
#include "Support/App/Tour.h"
#include "Support/HeadlessClient.h"
#include "View/Scenes/MainMenuScene/Controls/MainMenuButton.h"
#include "View/Scenes/MainMenuScene/Play/Online/WaitingRoom/WaitingRoomView.h"

TEST_P(NamesTour, Lobby) {
    InProcessServer& server = app.GoOnline();
    HeadlessClient bea(app, server.line(1));
    bea.ChangeUsername(playerName());
    bea.CreateGame(HeadlessClient::Configuration(4));
    bea.CreateGame(HeadlessClient::Configuration(2, /*isPrivate=*/false, TimerSettings::t_10_30m));
    MenuPlayer(app).Launch();
    LobbyPlayer player(app);
    player.OpenLobby();

    player.Tap(Texts::UI::MainMenu::createNew);
    player.MakePrivate();
    Shoot("online-create");

    player.Confirm();
    // Bea needs the key from the room itself, as a private game is joined by key.
    bea.JoinPrivateGame(player.waitingRoom()->gameData().privateKey.value());
    player.Tap(player.waitingRoom()->copyKeyButton);
    Shoot("online-waiting-room");

    // The room was built anew for the other sizes.
    player.Tap(player.waitingRoom()->backButton);
    Shoot("online-lobby");

    player.EnterKey("NOSUCH");
    player.Confirm();
    Shoot("online-join");

    // Comes last, since the steps above need a server that accepts the app.
    server.DemandVersion("9.0.0");
    player.Confirm();
    player.Wait();
    Shoot("online-update-required");
}
