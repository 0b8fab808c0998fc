#pragma once

#include "View/Scenes/MainMenuScene/Play/Online/WaitingRoom/WaitingRoomPresenter.h"

/// Keeps the lobby's rows true, and joins, creates and enters games within the limit of active ones.
class OnlineGameTabPresenter {
public:
    OnlineGameTabPresenter(MainMenuSceneDirector& director, AppDependencies& app) : director_(director), app_(app) {}

    void BindToView(OnlineGameTabView* view);

    /// Does nothing for a game that is no longer active.
    void EnterGameWaitingRoom(const std::string& gameId);
    /// The same, into a room that was entered before the menu was laid out anew: nothing is asked a second time.
    void ReturnToWaitingRoom(const std::string& gameId) { waitingRoom_->Enter(gameId); }

    WaitingRoomPresenter& waitingRoom() const { return *waitingRoom_; }

    /// Asks the server for the open games and the players' names.
    void RefreshLobby();

private:
    void HandleInput();
    void RefreshRowsWhenGamesAreChanged();
    void RefreshRows();
    void ShowServerBusy();
    std::vector<LobbyRowUIData> RowsFor(const std::vector<APIGameState>& records, OnlineGameStatus status) const;
    void RowTapped(const LobbyRowUIData& row);
    void Join(const std::string& gameId);

    /// If not, it tells the player why.
    bool EnsureRoomForAnotherGame();

    MainMenuSceneDirector& director_;
    AppDependencies& app_;
    OnlineGameTabView* view_ = nullptr;
    WaitingRoomPresenter* waitingRoom_ = nullptr;

    /// Not tied to the rows, which may be rebuilt while a join runs.
    Subject<std::string> joinCanceled_;
};
