/*
 * Links the waiting room's view to the game it shows. Entering a game fills the view, then
 * subscribes to the game's changes and to the buttons, all in the view's dispose bag. The id of
 * the current game is kept only in the view's data, so the view must be filled before the helpers
 * that look the game up. Each change fills the view again, and the player goes back to the lobby
 * once the game has started or is gone.
 */
#include "View/Scenes/MainMenuScene/Play/Online/WaitingRoom/WaitingRoomPresenter.h"

#include "Controllers/AppDependencies.h"
#include "Controllers/GameMechanism/VarnelOnlineGameMechanismDelegate.h"
#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/APIExtensions.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Services/ISystem.h"
#include "View/Scenes/Components/ScoringCardPreview/ScoringCardsPickerView.h"
#include "View/Scenes/MainMenuScene/Controls/MainMenuButton.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/Play/Online/OnlineGameTabPresenter.h"
#include "View/Scenes/MainMenuScene/Play/Online/OnlineGameTabView.h"
#include "View/Scenes/MainMenuScene/Play/Online/WaitingRoom/WaitingRoomView.h"
#include "View/Scenes/MainMenuScene/Play/PlayMainMenuTabView.h"

WaitingRoomPresenter::WaitingRoomPresenter(MainMenuSceneDirector& director, AppDependencies& app,
                                           OnlineGameTabView& tab)
    : director_(director), app_(app), tab_(tab), room_(*tab.waitingRoomView) {}

bool WaitingRoomPresenter::Enter(const std::string& enteredGameId) {
    if (!Show(enteredGameId)) {
        return false;
    }
    // The lookup goes through the data that was just shown, and the repository was found to hold
    // that game, so the result is not null here.
    app_.server.userInfoUpdater.FetchUsernames(game()->info().apiGameState()->playersIds);
    room_.SetCopiedNoteVisible(false);
    tab_.OpenGameWaitingRoom();

    // The subscriptions of the room entered before go first; otherwise a tap would be handled
    // twice, and changes of the earlier game would still refresh the screen. A failed entry
    // returns above and leaves them running.
    room_.disposables.Clear();
    FollowGame();
    HandleInput();
    return true;
}

bool WaitingRoomPresenter::Show(const std::string& shownGameId) {
    const UserStateController& user = app_.server.userStateController;
    if (!app_.gameRepository.OnlineGameExists(shownGameId)) {
        return false;
    }
    // The record is read only after the repository is known to hold the game. The view is touched
    // only after the last check, so a refusal leaves the earlier content in place.
    const auto record = user.ActiveOnlineGameWithId(shownGameId);
    const auto data = LobbyRowUIData::From(*record, OnlineGameStatus::Joined, user);
    if (!data || APIExtensions::HasGameStarted(*record)) {
        return false;
    }
    room_.SetUp(*data);
    room_.scoringCardsPickerView->SetUp(
        VarnelOnlineGameMechanismDelegate::ParsePlayerConfig(*record, APIExtensions::Host(*record).value()));
    return true;
}

void WaitingRoomPresenter::FollowGame() {
    const UserStateController& user = app_.server.userStateController;
    // Names count as well as the game, since the rows show them. The id is copied into the
    // callback, so it asks for the game that was entered.
    Observable<Unit>::Merge(
        {user.UpdatedGameWithId(gameId()), user.userInfoUpdated(), app_.server.cache.usernamesUpdated()})
        .Throttle(secondsOfQuietBeforeRefresh)
        .Subscribe(room_.disposables, [this, id = gameId()] {
            if (!Show(id)) {
                ReturnToLobby();
            }
        });
    // Removal is not throttled, so the lobby opens without waiting for the quiet period.
    user.RemovedGameWithId(gameId()).Subscribe(room_.disposables, [this] { ReturnToLobby(); });
}

void WaitingRoomPresenter::HandleInput() {
    DisposeBag& owner = room_.disposables;
    room_.backButton->tapped().Subscribe(owner, [this] {
        app_.server.userInfoUpdater.FetchAllUsernamesInActiveAndCachedGames();
        tab_.OpenLobby();
    });
    room_.startButton->tapped().Subscribe(owner, [this] { Start(); });
    room_.leaveButton->tapped().Subscribe(owner, [this] { Leave(); });
    room_.copyKeyButton->tapped().Subscribe(owner, [this] { CopyKey(); });
    // The host check runs at each tap against the data shown at that time, so a guest's tap does
    // nothing.
    room_.scoringCardsPickerView->cardTapped()
        .Where([this] { return room_.gameData().isUserHost; })
        .Subscribe(owner, [this](const ScoringCardPreview::Tap& tap) { PickScoringCard(tap.cardIndex); });
}

void WaitingRoomPresenter::Start() {
    director_.gameStarter.StartOnlineGame(gameId()).Subscribe(room_.disposables, [this](RequestResultType result) {
        // The game is looked up again when the answer arrives, because it may have left the
        // repository in the meantime.
        if (result == RequestResultType::Success && game()) {
            director_.gameStarter.StartGame(app_.gameRepository.GameWithId(gameId()));
        }
    });
}

void WaitingRoomPresenter::Leave() {
    if (OnlineGame* left = game()) {
        left->mechanism().LeaveWaitingRoom().Subscribe(room_.disposables);
        app_.lobby.RefreshJoinableGames();
        tab_.OpenLobby();
    }
}

void WaitingRoomPresenter::PickScoringCard(int slot) {
    ScoringCardsPickerView* picker = room_.scoringCardsPickerView;
    director_.ChooseScoringCardInteraction(
        picker->scoringCardIds().at(slot),
        [=, this](const auto& cardId) {
            director_.ExitSelectScoringCardInteraction();
            if (OnlineGame* configured = game()) {
                // The picker is changed first because the config is built from all its cards. With
                // cards 4, 7 and 9, choosing 5 for slot 1 sends 4, 5 and 9.
                picker->SetScoringCard(cardId, slot);
                configured->mechanism().UpdatePlayerConfig(
                    VarnelOnlineGameMechanismDelegate::CreatePlayerConfig(picker->scoringCardIds()));
            }
        },
        // By then the room is entered again, with the cards that the server holds, unless the game has moved on.
        [slot, id = gameId()] {
            const OnlineGameTabView& online = PlayMainMenuTabView::InMenu().onlineTab();
            if (online.IsShowingWaitingRoomOf(id)) {
                online.presenter->waitingRoom().PickScoringCard(slot);
            }
        });
}

void WaitingRoomPresenter::CopyKey() {
    Engine::Current().services().system.SetClipboardText(room_.gameData().privateKey.value_or(""));
    room_.SetCopiedNoteVisible(true);
}

void WaitingRoomPresenter::ReturnToLobby() {
    // With the subscriptions dropped first, later news of this game cannot open the lobby a second
    // time.
    room_.disposables.Clear();
    app_.lobby.RefreshJoinableGames();
    tab_.OpenLobby();
}

// Refers into the view's data, which the next set-up overwrites; callbacks that run later
// therefore capture a copy.
const std::string& WaitingRoomPresenter::gameId() const {
    return room_.gameData().gameId;
}

OnlineGame* WaitingRoomPresenter::game() const {
    const GameRepository& games = app_.gameRepository;
    return games.OnlineGameExists(gameId()) ? games.onlineGames().at(gameId()).get() : nullptr;
}
