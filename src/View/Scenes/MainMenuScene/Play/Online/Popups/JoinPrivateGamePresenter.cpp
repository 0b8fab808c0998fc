/*
 * Links the key form to the lobby service and the director: a tap sends the typed key, and the
 * result either leads on with the game's id or puts an error on the form.
 */
#include "View/Scenes/MainMenuScene/Play/Online/Popups/JoinPrivateGamePresenter.h"

#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/OnlineLobby.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/Play/Online/Popups/JoinPrivateGameScreen.h"

void JoinPrivateGamePresenter::BindToScreen(JoinPrivateGameScreen* screen) {
    screen->closeRequested().Subscribe(screen, [this] { director_.ExitJoinPrivateGameInteraction(); });

    const auto join = [this, screen](const auto& canceled) {
        // The key is read for each request, so a corrected one counts on the next tap.
        return lobby_.JoinPrivateGame(screen->privateCode(), canceled);
    };
    screen->Requests(join).Subscribe(screen, [this, screen](const JoinGameResult& result) {
        if (result.requestResult == RequestResultType::Success) {
            director_.JoinPrivateGameInteraction(result.gameId.value());
        } else {
            // One message covers every result but success, and the form stays open.
            screen->UpdateErrorMessageText(Texts::Value(Texts::UI::MainMenu::unableToJoinGame));
        }
    });
}
