/*
 * Holds the lobby and the waiting room as two children of the same size and keeps exactly one of
 * them active.
 */
#include "View/Scenes/MainMenuScene/Play/Online/OnlineGameTabView.h"

#include "View/Scenes/MainMenuScene/Play/Online/Lobby/LobbyView.h"
#include "View/Scenes/MainMenuScene/Play/Online/OnlineGameTabPresenter.h"
#include "View/Scenes/MainMenuScene/Play/Online/WaitingRoom/WaitingRoomView.h"

void OnlineGameTabView::Initialize() {
    PlaySubTabView::Initialize();
    lobbyView = UIObject::Create<LobbyView>(this, "Lobby", size());
    waitingRoomView = UIObject::Create<WaitingRoomView>(this, "WaitingRoomView", size());
    // Switches both children, so both must exist by now.
    OpenLobby();
}

bool OnlineGameTabView::IsShowingWaitingRoomOf(const std::string& gameId) const {
    return waitingRoomView->node().isActiveInHierarchy() && waitingRoomView->gameData().gameId == gameId;
}

void OnlineGameTabView::ShowSameChoicesIn(PlaySubTabView& newView) const {
    // Looks at the room's own state, so it also holds while the tab itself is hidden.
    if (waitingRoomView->node().isActive()) {
        auto& online = dynamic_cast<OnlineGameTabView&>(newView);
        // The new tab's presenter must be bound already. The room is entered first, so that the
        // choices land in a filled view.
        online.presenter->ReturnToWaitingRoom(waitingRoomView->gameData().gameId);
        waitingRoomView->ShowSameChoicesIn(*online.waitingRoomView);
    }
}

void OnlineGameTabView::ShowWaitingRoom(bool isShown) {
    lobbyView->SetActive(!isShown);
    waitingRoomView->SetActive(isShown);
}
