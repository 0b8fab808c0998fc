#include "Controllers/AppDependencies.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/Play/Online/OnlineGameTabPresenter.h"
#include "View/Scenes/MainMenuScene/Play/Online/OnlineGameTabView.h"
#include "View/Scenes/MainMenuScene/Play/Online/Popups/CreateOnlineGamePresenter.h"
#include "View/Scenes/MainMenuScene/Play/Online/Popups/CreateOnlineGameScreen.h"
#include "View/Scenes/MainMenuScene/Play/Online/Popups/JoinPrivateGamePresenter.h"
#include "View/Scenes/MainMenuScene/Play/Online/Popups/JoinPrivateGameScreen.h"
#include "View/Scenes/MainMenuScene/Play/PlayMainMenuTabView.h"
#include "View/Scenes/MainMenuScene/Root/RootMainMenuScreen.h"

void MainMenuSceneDirector::EnterCreateOnlineGameInteraction() {
    // Its clock and privacy are chosen in its own views, which a screen built anew would lose: it is not opened
    // again, and the menu is laid out again once it closes.
    Push(Build<CreateOnlineGameScreen, CreateOnlineGamePresenter>(app_.lobby), {});
}

void MainMenuSceneDirector::ExitCreateOnlineGameInteraction() {
    Close<CreateOnlineGameScreen>();
}

void MainMenuSceneDirector::EnterJoinPrivateGameInteraction() {
    Push(Build<JoinPrivateGameScreen, JoinPrivateGamePresenter>(app_.lobby),
         [this] { EnterJoinPrivateGameInteraction(); });
}

void MainMenuSceneDirector::ExitJoinPrivateGameInteraction() {
    Close<JoinPrivateGameScreen>();
}

void MainMenuSceneDirector::OnlineGameCreatedInteraction(const std::string& gameId) {
    ExitCreateOnlineGameInteraction();
    EnterGameWaitingRoomInteraction(gameId);
}

void MainMenuSceneDirector::JoinPrivateGameInteraction(const std::string& gameId) {
    ExitJoinPrivateGameInteraction();
    EnterGameWaitingRoomInteraction(gameId);
}

void MainMenuSceneDirector::EnterGameWaitingRoomInteraction(const std::string& gameId) {
    const auto& playTab = MainMenuScreens::rootScreen()->Tab<PlayMainMenuTabView>(MainMenuRootOption::Play);
    playTab.onlineTab().presenter->EnterGameWaitingRoom(gameId);
}
