#pragma once

#include "View/Scenes/MainMenuScene/Play/Online/LobbyRowUIData.h"
#include "View/UIKit.h"

class AppDependencies;
class MainMenuSceneDirector;
class OnlineGameTabView;
class WaitingRoomView;

/// Follows the game whose room was entered last, and lets its host choose the Scoring Cards and start it.
class WaitingRoomPresenter {
public:
    /// Changes come in bursts; the screen follows once one is over.
    static constexpr double secondsOfQuietBeforeRefresh = 0.2;

    WaitingRoomPresenter(MainMenuSceneDirector& director, AppDependencies& app, OnlineGameTabView& tab);

    /// False, with nothing changed, when the game is not one of the user's waiting ones.
    bool Enter(const std::string& enteredGameId);

    /// Opens the picker for that slot of the host's Scoring Cards.
    void PickScoringCard(int slot);

private:
    bool Show(const std::string& shownGameId);
    void FollowGame();
    void HandleInput();
    void Start();
    void Leave();
    void CopyKey();
    void ReturnToLobby();

    const std::string& gameId() const;

    /// Null once it is no longer active.
    OnlineGame* game() const;

    MainMenuSceneDirector& director_;
    AppDependencies& app_;
    OnlineGameTabView& tab_;
    WaitingRoomView& room_;
};
