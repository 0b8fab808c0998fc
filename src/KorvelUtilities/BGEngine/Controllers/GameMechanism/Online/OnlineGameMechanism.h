#pragma once

#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/APIExtensions.h"
#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/IOnlineMultiplayerDelegate.h"
#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/OnlineGameStateMerger.h"
#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/OnlineGameplayCommunicator.h"
#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/OnlineWaitingRoom.h"
#include "KorvelUtilities/BGEngine/Model/OnlineGameInfo.h"

namespace KorvelUtilities::BGEngine {

class GameControlInfoSource;

enum class OnlineMultiplayerStage { Uninitialized, Matchmaking, Playing, Completed };

/// The engine's side of one online game. It follows the game's record through its stages, watches the clocks, and
/// moves the game on past players who have left.
///
/// A returned stream sends its request when subscribed, which must be while the game exists; the request then takes
/// effect even if the subscriber goes. Once the game is no longer active, every operation fails or does nothing.
class OnlineGameMechanism {
public:
    using Signal = Platform::Observable<Platform::Unit>;

    OnlineGameMechanism(ServerDependencies& server, std::unique_ptr<const IOnlineMultiplayerDelegate> gameDelegate,
                        const std::string& gameId, const GameControlInfoSource& controlInfo);

    /// Called by the repository's controller when the game enters and leaves the repository.
    void Begin();
    void DisposeSubscriptions() { disposables_.Dispose(); }

    const OnlineGameInfo& gameInfo() const { return gameInfo_; }
    OnlineMultiplayerStage stage() const { return stage_; }
    const std::shared_ptr<GameDependencies>& gameDependencies() const { return merger_.gameDependencies(); }
    bool isThisGameStillAmongActiveGames() const;
    bool hasUnconfirmedMove() const { return merger_.hasUnconfirmedMove(); }

    std::shared_ptr<const Server::APIGameState> gameDataOnServer() const { return gameInfo_.apiGameState(); }
    Signal gameDataOnServerUpdated() const;

    /// A refused move that is taken back is announced here too, as a forced merge.
    Platform::Observable<MergeInfo> willMergeOnlineStateToLocal() const {
        return merger_.willMergeOnlineStateToLocal();
    }
    Platform::Observable<MergeInfo> didMergeOnlineStateToLocal() const { return merger_.didMergeOnlineStateToLocal(); }

    Platform::Observable<RequestResultType> StartGame(Json::JsonTree initialGameState);
    Platform::Observable<RequestResultType> LeaveWaitingRoom();
    void UpdatePlayerConfig(const Json::JsonTree& playerConfig);

    /// The counterparts of saving and reloading a local game.
    void CommitState();
    void ReloadGame();

    /// Both signal once the game has left the user's active games, and end without a signal when refused.
    Signal CompleteGame();
    Signal AbandonGame();

    Server::APIClockState TimeRemainingForPlayer(const PlayerId& playerId) const;
    bool HasPlayerRanOutOfTime(const PlayerId& playerId) const;

private:
    const std::string& gameId() const { return gameInfo_.gameId(); }

    void MergeInReceivedServerUpdate();
    void EnterStage(OnlineMultiplayerStage stage);
    void MakeCleanupMoveIfNeeded(const Server::APIGameState& record);
    void TimeoutPlayersWhoRanOutOfTime();
    void SendTimeoutRequest(const std::string& playerId);

    ServerDependencies& server_;
    std::unique_ptr<const IOnlineMultiplayerDelegate> gameDelegate_;
    const GameControlInfoSource& controlInfo_;
    OnlineGameInfo gameInfo_;
    OnlineGameplayCommunicator gameplayCommunicator_;
    OnlineWaitingRoom waitingRoom_;
    OnlineGameStateMerger merger_;
    OnlineMultiplayerStage stage_ = OnlineMultiplayerStage::Uninitialized;
    std::vector<std::string> playersAlreadyInProcessOfTimingOut_;

    /// What ends when the game does: record updates, the clock watcher and its requests.
    Platform::DisposeBag gameplayDisposables_;
    Platform::DisposeBag disposables_;
};

} // namespace KorvelUtilities::BGEngine
