/*
 * Drives an online game from its server record. Each update is merged into the running game, then
 * the stage is derived from the record, and then a clean-up move is sent if the game needs one.
 * The user's operations first check that the game is still active, and then go to the waiting
 * room, the merger or the server API. One dispose bag ends with the gameplay and the other with
 * the whole mechanism, so a finished game can still be completed or abandoned.
 */
#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/OnlineGameMechanism.h"

#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/ClockTimeCalculator.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/ServerDependencies.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/User/RequestResult.h"
#include "KorvelUtilities/BGEngine/Model/GameControlInfoSource.h"
#include "Platform/Streams/Timers.h"

namespace KorvelUtilities::BGEngine {

using Platform::Observable;
using Signal = OnlineGameMechanism::Signal;

namespace {

// A clock that runs out is noticed at the next tick, so up to about half a second late.
constexpr double clockCheckIntervalSeconds = 0.5;

OnlineMultiplayerStage CalculateStageToEnter(const Server::APIGameState& record) {
    if (!APIExtensions::HasGameStarted(record)) {
        return OnlineMultiplayerStage::Matchmaking;
    }
    return APIExtensions::HasGameEnded(record) ? OnlineMultiplayerStage::Completed : OnlineMultiplayerStage::Playing;
}

/// Removing the game destroys its mechanism, so the answer's handler holds nothing of it.
Signal RemoveGameOnAnswer(const Observable<Server::OnlineProgressResponseData>& request, UserStateController& user,
                          const std::string& gameId, Platform::DisposeBag& owner) {
    const auto removeGame = [&user, gameId](const Server::OnlineProgressResponseData& answer) {
        user.UpdateOnlineProgress(answer.newOnlineProgress);
        user.DeleteActiveGame(gameId);
    };
    return RequestResult(request, owner, removeGame)
        .Where([](RequestResultType result) { return result == RequestResultType::Success; })
        .AsUnit();
}

} // namespace

// Members are built in the order of their declaration, and the merger must come after the
// delegate, the game info and the communicator that it uses. The initializers read
// `*gameDelegate_`, since the parameter has been moved from by then.
OnlineGameMechanism::OnlineGameMechanism(ServerDependencies& server,
                                         std::unique_ptr<const IOnlineMultiplayerDelegate> gameDelegate,
                                         const std::string& gameId, const GameControlInfoSource& controlInfo)
    : server_(server), gameDelegate_(std::move(gameDelegate)), controlInfo_(controlInfo),
      gameInfo_(server.userStateController, gameId), gameplayCommunicator_(server, *gameDelegate_, gameId),
      waitingRoom_(server, gameId), merger_(gameplayCommunicator_, *gameDelegate_, gameInfo_.thisPlayerId()) {
    waitingRoom_.lifetime().AddTo(disposables_);
    gameplayCommunicator_.lifetime().AddTo(disposables_);
    gameplayDisposables_.AddTo(disposables_);
    // Somebody may still hold the game when the server stack ends.
    disposables_.AddTo(server);
}

void OnlineGameMechanism::Begin() {
    // Merging the record already at hand before subscribing means that the stage has left
    // `Uninitialized` when the first update arrives.
    MergeInReceivedServerUpdate();
    waitingRoom_.StartReceivingMatchmakingUpdatesFromOtherPlayers();
    gameplayCommunicator_.StartReceivingGameplayUpdatesFromOtherPlayers();
    gameDataOnServerUpdated().Subscribe(gameplayDisposables_, [this] { MergeInReceivedServerUpdate(); });
}

bool OnlineGameMechanism::isThisGameStillAmongActiveGames() const {
    // A disposed bag means that this object is out of use, even if somebody still holds it or the
    // id is still listed.
    return !disposables_.isDisposed() && server_.userStateController.ContainsActiveOnlineGameWithId(gameId());
}

Signal OnlineGameMechanism::gameDataOnServerUpdated() const {
    return server_.userStateController.UpdatedGameWithId(gameId());
}

Observable<RequestResultType> OnlineGameMechanism::StartGame(Json::JsonTree initialGameState) {
    return isThisGameStillAmongActiveGames() ? waitingRoom_.StartGame(std::move(initialGameState)) : FailedRequest();
}

Observable<RequestResultType> OnlineGameMechanism::LeaveWaitingRoom() {
    return isThisGameStillAmongActiveGames() ? waitingRoom_.LeaveRoom() : FailedRequest();
}

void OnlineGameMechanism::UpdatePlayerConfig(const Json::JsonTree& playerConfig) {
    if (isThisGameStillAmongActiveGames()) {
        waitingRoom_.UpdatePlayerConfig(playerConfig);
    }
}

void OnlineGameMechanism::CommitState() {
    if (isThisGameStillAmongActiveGames()) {
        merger_.SendNewLocalMoveToServer();
    }
}

void OnlineGameMechanism::ReloadGame() {
    if (isThisGameStillAmongActiveGames()) {
        merger_.ReloadGame();
    }
}

Signal OnlineGameMechanism::CompleteGame() {
    if (!isThisGameStillAmongActiveGames()) {
        // A game that is already gone counts as done, so a caller waiting for the signal can go
        // on.
        return Signal::Return(Platform::unit);
    }
    const auto increment =
        gameDependencies() ? gameDelegate_->CollectProgressIncrementForGameCompletion(*gameDependencies(), gameInfo_)
                           : gameDelegate_->CollectProgressIncrementForGameAbandonment();
    return RemoveGameOnAnswer(server_.api.SendCompleteActiveGameRequest(gameId(), increment),
                              server_.userStateController, gameId(), disposables_);
}

Signal OnlineGameMechanism::AbandonGame() {
    if (!isThisGameStillAmongActiveGames()) {
        return Signal::Return(Platform::unit);
    }
    const auto increment = gameDelegate_->CollectProgressIncrementForGameAbandonment();
    return RemoveGameOnAnswer(server_.api.SendLeaveGameRequest(gameId(), increment), server_.userStateController,
                              gameId(), disposables_);
}

Server::APIClockState OnlineGameMechanism::TimeRemainingForPlayer(const PlayerId& playerId) const {
    if (!isThisGameStillAmongActiveGames()) {
        return {};
    }
    // Without a running game nobody counts as active, so a clock recorded as 20 and 60 seconds is
    // returned unchanged.
    const bool isPlayerActive = gameDependencies() && controlInfo_.IsPlayerActive(playerId);
    return ClockTimeCalculator::RemainingTimeForPlayer(playerId.value, isPlayerActive, *gameDataOnServer(),
                                                       server_.clock.currentTimestamp());
}

// Also true when the player has no clock or the game is no longer active, because both give a
// clock of zeros. Callers that must tell these apart have to check `clockStates` themselves.
bool OnlineGameMechanism::HasPlayerRanOutOfTime(const PlayerId& playerId) const {
    const auto clock = TimeRemainingForPlayer(playerId);
    return clock.secondsLeft <= 0 && clock.reserveSecondsLeft <= 0;
}

void OnlineGameMechanism::MergeInReceivedServerUpdate() {
    const auto record = gameDataOnServer();
    const bool isInStep = merger_.MergeOnlineStateToLocal(*record);
    // Entering a stage only on a change keeps repeated updates during play from starting a second
    // clock timer.
    if (const auto stage = CalculateStageToEnter(*record); stage != stage_) {
        EnterStage(stage);
    }
    // A clean-up move builds on the running game, which must therefore be neither behind the record nor ahead of it.
    if (stage_ == OnlineMultiplayerStage::Playing && isInStep && !hasUnconfirmedMove()) {
        MakeCleanupMoveIfNeeded(*record);
    }
}

// A game that is already over when first seen goes straight to `Completed`, so that branch closes
// the waiting room as well. Matchmaking needs no step here.
void OnlineGameMechanism::EnterStage(OnlineMultiplayerStage stage) {
    stage_ = stage;
    if (stage == OnlineMultiplayerStage::Playing) {
        waitingRoom_.Close();
        Platform::Interval(clockCheckIntervalSeconds).Subscribe(gameplayDisposables_, [this] {
            TimeoutPlayersWhoRanOutOfTime();
        });
    } else if (stage == OnlineMultiplayerStage::Completed) {
        waitingRoom_.Close();
        gameplayDisposables_.Dispose();
    }
}

// Needs a running game in step with the record, because it combines the record's list of leavers
// and version with the active players and state of the running game.
void OnlineGameMechanism::MakeCleanupMoveIfNeeded(const Server::APIGameState& record) {
    std::vector<PlayerId> leftOnTheirTurn;
    for (const auto& playerId : record.playersLeftGame) {
        // Leavers matter only on their turn: if b and c have left and only b is active, b alone is
        // handed to the delegate.
        if (controlInfo_.IsPlayerActive({playerId})) {
            leftOnTheirTurn.push_back({playerId});
        }
    }
    const GameDependencies& game = *gameDependencies();
    const auto newState = leftOnTheirTurn.empty()
                              ? gameDelegate_->CreateNewGameStateAfterAutoAdvancingIfNeeded(game)
                              : gameDelegate_->CreateNewGameStateWithHandledPlayersWhoLeft(game, leftOnTheirTurn);
    if (newState) {
        // The version follows from the record, so devices that see the same record propose the
        // same version for their clean-up move.
        const auto version = APIExtensions::PublicStateVersion(record).VersionByIncrementingMoveIndex();
        gameplayCommunicator_.SendArbiterMoveToServer(*newState, version);
    }
}

void OnlineGameMechanism::TimeoutPlayersWhoRanOutOfTime() {
    const auto record = gameDataOnServer();
    // Until this user's move is confirmed, the record's turn is not the one that the running game shows.
    if (!gameDependencies() || !record->publicGameState || hasUnconfirmedMove()) {
        return;
    }
    for (const auto& playerId : APIExtensions::PlayersStillInGame(*record)) {
        // The test for a clock comes first, because a missing clock reads as 0 and 0 and would
        // time out a player who has none.
        if (record->clockStates.contains(playerId) && HasPlayerRanOutOfTime({playerId}) &&
            std::ranges::count(playersAlreadyInProcessOfTimingOut_, playerId) == 0) {
            SendTimeoutRequest(playerId);
        }
    }
}

void OnlineGameMechanism::SendTimeoutRequest(const std::string& playerId) {
    // Listed before the request is sent, so later ticks skip this player. At two ticks a second,
    // an answer that takes 3 seconds would otherwise bring about six requests.
    playersAlreadyInProcessOfTimingOut_.push_back(playerId);
    // The entry goes when the request ends, whatever its result, so a failed timeout is tried
    // again at a later tick if the clock is still at zero.
    const auto request = server_.api.SendTimeoutRequest(gameId(), playerId).Finally([this, playerId] {
        std::erase(playersAlreadyInProcessOfTimingOut_, playerId);
    });
    server_.StoreGameRecords(request, gameplayDisposables_);
}

} // namespace KorvelUtilities::BGEngine
