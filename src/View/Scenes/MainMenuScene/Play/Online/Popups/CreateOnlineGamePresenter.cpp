/*
 * Links the form to the lobby service and the director: a tap sends the form's values, and success
 * leads on with the new game's id.
 */
#include "View/Scenes/MainMenuScene/Play/Online/Popups/CreateOnlineGamePresenter.h"

#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/OnlineLobby.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/Play/Online/Popups/CreateOnlineGameScreen.h"

void CreateOnlineGamePresenter::BindToScreen(CreateOnlineGameScreen* screen) {
    screen->closeRequested().Subscribe(screen, [this] { director_.ExitCreateOnlineGameInteraction(); });

    const auto create = [this, screen](const auto& canceled) {
        // Read when the request is sent, so it holds the latest choices.
        return lobby_.CreateGame(screen->configuration(), canceled);
    };
    screen->Requests(create).Subscribe(screen, [this](const JoinGameResult& result) {
        // Any other result leaves the form open for another try.
        if (result.requestResult == RequestResultType::Success) {
            director_.OnlineGameCreatedInteraction(result.gameId.value());
        }
    });
}
