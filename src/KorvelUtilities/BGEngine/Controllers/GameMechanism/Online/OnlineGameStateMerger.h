#pragma once

#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/LocalPrivateStateController.h"
#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/MergeInfo.h"
#include "KorvelUtilities/BGEngine/Controllers/Server/API/APIGameRecords.h"
#include "KorvelUtilities/BGEngine/Model/PlayerId.h"
#include "Platform/Streams/Subject.h"

namespace KorvelUtilities::BGEngine {

class IOnlineMultiplayerDelegate;
class OnlineGameplayCommunicator;

/// Keeps the running game in step with the server. The user's commits take effect at once and are sent with rising
/// versions; the versions in each record tell whether it confirms them, is old news, or must replace the local state.
class OnlineGameStateMerger {
public:
    OnlineGameStateMerger(OnlineGameplayCommunicator& gameplayCommunicator,
                          const IOnlineMultiplayerDelegate& gameDelegate, PlayerId thisPlayerId);

    /// Made from the first record that holds this user's private state; null until then.
    const std::shared_ptr<GameDependencies>& gameDependencies() const { return game_; }

    /// The running game shows a move of this user's that the server may not have.
    bool hasUnconfirmedMove() const { return local_ && local_->hasUnconfirmedMove(); }

    /// False when the record holds no state that can be used. The game then stays as it was.
    bool MergeOnlineStateToLocal(const Server::APIGameState& record);

    /// Commits the running game's state, as a move or as private progress.
    void SendNewLocalMoveToServer();

    /// Returns the running game to the state last committed or merged.
    void ReloadGame();

    Platform::Observable<MergeInfo> willMergeOnlineStateToLocal() const { return willMerge_; }
    Platform::Observable<MergeInfo> didMergeOnlineStateToLocal() const { return didMerge_; }

private:
    void CreateGameDependencies(const Server::APIGameState& record);
    GameStatePtr ReadPublicState(const Server::APIGameState& record) const;
    void Merge(GameStatePtr receivedState, const OnlineVersions& versions, SyncState syncState);
    void Commit(const GameStatePtr& state, bool isMove);
    void RollBack();
    void LogConflict(const OnlineVersions& versions, SyncState syncState) const;

    OnlineGameplayCommunicator& gameplayCommunicator_;
    const IOnlineMultiplayerDelegate& gameDelegate_;
    PlayerId thisPlayerId_;

    /// These two come into being together.
    std::shared_ptr<GameDependencies> game_;
    std::optional<LocalPrivateStateController> local_;

    Platform::Subject<MergeInfo> willMerge_;
    Platform::Subject<MergeInfo> didMerge_;
};

} // namespace KorvelUtilities::BGEngine
