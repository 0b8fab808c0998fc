/*
 * Connects the lobby's view with the server's game lists and the menu's director. BindToView fills
 * the rows once and then subscribes to changes, and a burst of changes ends in a single rebuild.
 * Taps come back as row data: a joined game opens its waiting room, an open one is joined first.
 * The subscriptions hang on the view's disposables, so they end with the view.
 */
#include "View/Scenes/MainMenuScene/Play/Online/OnlineGameTabPresenter.h"

#include "Controllers/AppDependencies.h"
#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/APIExtensions.h"
#include "View/Scenes/MainMenuScene/Controls/MainMenuButton.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/Play/Online/Lobby/LobbyView.h"
#include "View/Scenes/MainMenuScene/Play/Online/OnlineGameTabView.h"

namespace {

constexpr std::size_t maxNumberOfActiveGames = 5;
constexpr double secondsBeforePushPrompt = 0.5;

/// Oldest first.
std::vector<APIGameState> WaitingGamesOf(const UserStateController& user) {
    // A copy, so erasing and sorting leave the user's state as it is.
    auto games = user.activeOnlineGames();
    std::erase_if(games, APIExtensions::HasGameStarted);
    // Games created at the same time keep the order they came in.
    std::ranges::stable_sort(games, {}, &APIGameState::timeCreated);
    return games;
}

} // namespace

void OnlineGameTabPresenter::BindToView(OnlineGameTabView* view) {
    view_ = view;
    view->presenter = this;
    waitingRoom_ = CreateOwnedBy<WaitingRoomPresenter>(view, director_, app_, *view);
    HandleInput();
    RefreshRows();
    ShowServerBusy();
    RefreshRowsWhenGamesAreChanged();
}

void OnlineGameTabPresenter::EnterGameWaitingRoom(const std::string& gameId) {
    // The prompt follows only a room that was really entered, and the timer is dropped if the view
    // goes first.
    if (waitingRoom_->Enter(gameId)) {
        Timer(secondsBeforePushPrompt).Subscribe(view_->disposables, [this] {
            app_.pushNotificationsController.DisplayPermissionPromptIfPossible();
        });
    }
}

void OnlineGameTabPresenter::RefreshLobby() {
    app_.lobby.RefreshJoinableGames();
    app_.server.userInfoUpdater.FetchAllUsernamesInActiveAndCachedGames();
}

void OnlineGameTabPresenter::HandleInput() {
    const LobbyView& lobby = *view_->lobbyView;
    DisposeBag& owner = view_->disposables;
    // More than a test: when there is no room, this filter also opens the dialog that says so.
    const auto hasRoom = [this] { return EnsureRoomForAnotherGame(); };

    lobby.createNewButton->tapped().Where(hasRoom).Subscribe(owner,
                                                             [this] { director_.EnterCreateOnlineGameInteraction(); });
    lobby.joinPrivateButton->tapped().Where(hasRoom).Subscribe(owner,
                                                               [this] { director_.EnterJoinPrivateGameInteraction(); });
    lobby.refreshButton->tapped().Subscribe(owner, [this] { RefreshLobby(); });
    lobby.rowTapped().Subscribe(owner, [this](const LobbyRowUIData& row) { RowTapped(row); });
}

void OnlineGameTabPresenter::RefreshRowsWhenGamesAreChanged() {
    const UserStateController& user = app_.server.userStateController;
    // Waits for a pause in the changes, then for the user to be initialized, which passes at once
    // if that has happened. A later burst replaces a wait that is still running.
    Observable<Unit>::Merge({user.gameUpdated().AsUnit(), user.activeGamesChanged(), user.userInfoUpdated(),
                             app_.lobby.joinableGamesUpdated(), app_.server.cache.usernamesUpdated()})
        .Throttle(WaitingRoomPresenter::secondsOfQuietBeforeRefresh)
        .SelectLatest([&user] { return user.userInitializedWithReplay().First(); })
        .Subscribe(view_->disposables, [this] { RefreshRows(); });
    // Does not wait for the user as the rows do, because the message is meant for the time before
    // the user is initialized.
    app_.server.auth.serverBusyChanged().Subscribe(view_->disposables, [this] { ShowServerBusy(); });
}

void OnlineGameTabPresenter::ShowServerBusy() {
    view_->lobbyView->ShowServerBusy(app_.server.auth.isServerBusy() &&
                                     !app_.server.userStateController.isUserInitialized());
}

void OnlineGameTabPresenter::RefreshRows() {
    const UserStateController& user = app_.server.userStateController;
    auto openGames = app_.lobby.joinableGames();

    // The list of open games is as old as its last refresh: it may be another user's, or hold a game joined since.
    std::erase_if(openGames, [&user](const APIGameState& game) {
        // Until the user is known, nobody can tell which games are already joined, so no open game
        // is shown.
        return !user.isUserInitialized() || user.ContainsActiveOnlineGameWithId(game.gameId);
    });
    view_->lobbyView->Refresh(RowsFor(WaitingGamesOf(user), OnlineGameStatus::Joined),
                              RowsFor(openGames, OnlineGameStatus::Open));
}

std::vector<LobbyRowUIData> OnlineGameTabPresenter::RowsFor(const std::vector<APIGameState>& records,
                                                            OnlineGameStatus status) const {
    std::vector<LobbyRowUIData> rows;
    for (const APIGameState& record : records) {
        // Records that cannot be shown are skipped, and the rest keep their order.
        if (auto row = LobbyRowUIData::From(record, status, app_.server.userStateController)) {
            rows.push_back(std::move(*row));
        }
    }
    return rows;
}

void OnlineGameTabPresenter::RowTapped(const LobbyRowUIData& row) {
    if (row.gameStatus == OnlineGameStatus::Joined) {
        // Needs no room check, since the game already counts among the user's own.
        EnterGameWaitingRoom(row.gameId);
    } else if (app_.lobby.IsAlreadyJoiningGame(row.gameId)) {
        // A second tap on a game that is being joined cancels the join. This comes before the room
        // check, so canceling works even at the limit.
        joinCanceled_.OnNext(row.gameId);
    } else if (EnsureRoomForAnotherGame()) {
        Join(row.gameId);
    }
}

void OnlineGameTabPresenter::Join(const std::string& gameId) {
    // Several joins may run at once, so each listens for its own id. The id is captured by value
    // because the row it came from may be gone before the answer arrives.
    const auto canceled = joinCanceled_.Where([gameId](const std::string& id) { return id == gameId; }).AsUnit();
    app_.lobby.JoinGame(gameId, canceled).Subscribe(view_->disposables, [this, gameId](const JoinGameResult& result) {
        if (result.requestResult == RequestResultType::Success) {
            EnterGameWaitingRoom(gameId);
        }
        // Runs after a failure too, when the list on screen may be out of date.
        app_.lobby.RefreshJoinableGames();
    });
}

bool OnlineGameTabPresenter::EnsureRoomForAnotherGame() {
    // With 4 games there is room for a fifth; with 5 the dialog opens.
    const bool hasRoom = app_.gameRepository.onlineGames().size() < maxNumberOfActiveGames;
    if (!hasRoom) {
        director_.EnterMaxNumberOfActiveGamesInteraction();
    }
    return hasRoom;
}
