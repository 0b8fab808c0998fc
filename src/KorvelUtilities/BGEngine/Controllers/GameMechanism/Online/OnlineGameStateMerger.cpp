/*
 * Brings server records and the user's commits together in one running game. The first record with
 * this user's private state creates the game; from then on each record's versions are compared
 * with the local ones, and the record is merged, merely noted, or answered with a rollback. Local
 * commits go the other way: they are stored first and sent second. A move that is refused, or that
 * belongs to a player who has left, ends in a rollback to stored state. Merges and rollbacks both
 * announce themselves before and after, so listeners can treat them alike.
 */
#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/OnlineGameStateMerger.h"

#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/APIExtensions.h"
#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/IOnlineMultiplayerDelegate.h"
#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/OnlineGameplayCommunicator.h"
#include "KorvelUtilities/Logging/KVLog.h"

#include <fmt/core.h>

namespace KorvelUtilities::BGEngine {

using Logging::KVLog;

namespace {

// The two other outcomes bring nothing the running game lacks, so for them only the last seen
// versions are updated.
bool NeedsMerge(SyncState syncState) {
    return syncState.diffType == SyncDiffType::UserPlayedOnAnotherDevice ||
           syncState.diffType == SyncDiffType::OtherUsersHaveUpdatedTheGame;
}

/// Empty when the record is no surprise.
std::string_view ConflictWarning(SyncState syncState) {
    // Warned about whether or not a local commit is waiting, unlike the two cases below.
    if (syncState.diffType == SyncDiffType::UserPlayedOnAnotherDevice) {
        return "User has played on another device.";
    }
    // Without a waiting commit this is just another player's move arriving, and nothing is logged.
    if (syncState == SyncState{SyncDiffType::OtherUsersHaveUpdatedTheGame, true}) {
        return "Received new move while trying to send move.";
    }
    if (syncState == SyncState{SyncDiffType::ReceivedPreviouslySeenState, true}) {
        return "Received previously seen state while trying to send new move.";
    }
    return {};
}

void LogUnreadableState(const Server::APIGameState& record, const std::exception& error) {
    KVLog::LogError("UnreadableOnlineGameState", "gameId: " + record.gameId + ". " + error.what());
}

} // namespace

OnlineGameStateMerger::OnlineGameStateMerger(OnlineGameplayCommunicator& gameplayCommunicator,
                                             const IOnlineMultiplayerDelegate& gameDelegate, PlayerId thisPlayerId)
    : gameplayCommunicator_(gameplayCommunicator), gameDelegate_(gameDelegate), thisPlayerId_(std::move(thisPlayerId)) {
}

bool OnlineGameStateMerger::MergeOnlineStateToLocal(const Server::APIGameState& record) {
    // Tried again with each record until one succeeds. The record that creates the game then runs
    // through the comparison below like any later one.
    if (!game_) {
        CreateGameDependencies(record);
    }
    if (!game_ || !record.publicGameState) {
        return false;
    }

    const OnlineVersions versions{APIExtensions::PublicStateVersion(record),
                                  APIExtensions::PrivateStateVersion(record, thisPlayerId_.value)};
    // Compared before anything below updates the last seen versions; otherwise a new public state
    // would look like one already seen.
    const auto syncState =
        SyncStateComparer::Compare(versions, local_->lastSeenVersions(), local_->privateStateVersion());
    LogConflict(versions, syncState);
    // Comes before the merge, so that the commits Merge finds unconfirmed are those this record
    // does not cover.
    local_->ConfirmCommitsUpTo(versions.privateVersion);

    if (NeedsMerge(syncState)) {
        const auto receivedState = ReadPublicState(record);
        // When the state cannot be read, the last seen versions are left alone, so the same record
        // does not count as seen.
        if (receivedState) {
            Merge(receivedState, versions, syncState);
        }
        return receivedState != nullptr;
    }

    local_->UpdateLastSeenOnlineStateVersions(versions);
    // The server takes no move from a player who is out, and its refusal may be lost with a connection.
    if (hasUnconfirmedMove() && APIExtensions::HasPlayerLeft(record, thisPlayerId_.value)) {
        RollBack();
    }
    return true;
}

// Does nothing before the game exists. The delegate decides between move and private progress by
// comparing the running state with the last stored one, so it has to be asked before Commit
// replaces that one.
void OnlineGameStateMerger::SendNewLocalMoveToServer() {
    if (game_) {
        const auto state = gameDelegate_.CurrentGameState(*game_);
        Commit(state, gameDelegate_.ShouldSubmitNewLocalMoveToOtherPlayers(*state, *local_->privateState()));
    }
}

void OnlineGameStateMerger::ReloadGame() {
    if (game_) {
        gameDelegate_.ReloadGame(*game_, local_->privateState());
    }
}

// Leaves the game null when the record has no private state for this user or the delegate throws
// while reading it.
void OnlineGameStateMerger::CreateGameDependencies(const Server::APIGameState& record) {
    const auto privateState = APIExtensions::PrivateState(record, thisPlayerId_.value);
    if (!privateState) {
        return;
    }
    try {
        game_ = gameDelegate_.CreateGameDependencies(privateState->gameState);
    } catch (const std::exception& error) {
        LogUnreadableState(record, error);
        // Leaving here keeps the game and its local state controller both empty, which the other
        // methods rely on when they test only the game.
        return;
    }
    // The state is taken back from the new game, while its version comes from the record.
    local_.emplace(gameDelegate_.CurrentGameState(*game_), APIExtensions::VersionOf(*privateState));
}

// Needs an existing game and a record with a public state, both checked by the caller. A null
// answer means the state could not be read.
GameStatePtr OnlineGameStateMerger::ReadPublicState(const Server::APIGameState& record) const {
    try {
        return gameDelegate_.DeserializeState(*game_, record.publicGameState.value().gameState);
    } catch (const std::exception& error) {
        LogUnreadableState(record, error);
        return nullptr;
    }
}

void OnlineGameStateMerger::Merge(GameStatePtr receivedState, const OnlineVersions& versions, SyncState syncState) {
    // Both flags are read before the local state is replaced, because they describe the commits
    // the merge is about to overtake.
    const bool overtakesCommit = local_->hasUnconfirmedCommit();
    const bool overtakesMove = local_->hasUnconfirmedMove();
    const auto stateBeforeMerge = gameDelegate_.CurrentGameState(*game_);
    willMerge_.OnNext({syncState, stateBeforeMerge, std::nullopt});

    const auto result = gameDelegate_.MergeState(*game_, std::move(receivedState), syncState, thisPlayerId_);
    const auto merged = gameDelegate_.CurrentGameState(*game_);
    // The merged state takes the public version. If the record holds public 5.0 and private 4.0,
    // the result is stored, and sent below, as 5.0.
    local_->ReplaceWithMergedState(merged, versions.publicVersion);
    local_->UpdateLastSeenOnlineStateVersions(versions);

    gameplayCommunicator_.SendPrivateStateToServer(*merged, versions.publicVersion);
    // The user's overtaken commit is made again on top of the merged state, as a move if it was
    // one. After any result other than Normal it is not sent again.
    if (overtakesCommit && result == MergeResultType::Normal) {
        Commit(merged, overtakesMove);
    }

    // Last, so that whatever a listener commits follows the merge's own requests.
    didMerge_.OnNext({syncState, stateBeforeMerge, result});
}

// Storing comes first, because the version and the revision used for sending are those that the
// local commit leaves behind.
void OnlineGameStateMerger::Commit(const GameStatePtr& state, bool isMove) {
    local_->Commit(state, isMove);
    if (!isMove) {
        gameplayCommunicator_.SendPrivateStateToServer(*state, local_->privateStateVersion());
        return;
    }
    // The revision is remembered at sending. If the local state has moved on to another revision
    // when a refusal arrives, the refusal concerns an outdated commit and must not undo the newer
    // one.
    gameplayCommunicator_.SendPublicMoveToServer(*state, local_->privateStateVersion(),
                                                 [this, revision = local_->revision()] {
                                                     if (local_->revision() == revision) {
                                                         RollBack();
                                                     }
                                                 });
}

// Shown to listeners as a forced merge of an already seen state. The local state has to go back
// before ReloadGame, which hands that state to the running game.
void OnlineGameStateMerger::RollBack() {
    const SyncState syncState{SyncDiffType::ReceivedPreviouslySeenState, true};
    const auto stateBeforeMerge = gameDelegate_.CurrentGameState(*game_);
    willMerge_.OnNext({syncState, stateBeforeMerge, std::nullopt});
    local_->RollBack();
    ReloadGame();
    didMerge_.OnNext({syncState, stateBeforeMerge, MergeResultType::Forced});
}

// Must run before the last seen versions are updated, or the log would show the record's versions
// twice.
void OnlineGameStateMerger::LogConflict(const OnlineVersions& versions, SyncState syncState) const {
    const auto warning = ConflictWarning(syncState);
    if (warning.empty()) {
        return;
    }
    const auto& lastSeen = local_->lastSeenVersions();
    KVLog::Log(fmt::format("Online state versions: public {}, private {}.\n"
                           "Last seen online state versions: public {}, private {}.\n"
                           "Local private state version: {}",
                           versions.publicVersion.ToString(), versions.privateVersion.ToString(),
                           lastSeen.publicVersion.ToString(), lastSeen.privateVersion.ToString(),
                           local_->privateStateVersion().ToString()));
    KVLog::LogWarning(warning);
}

} // namespace KorvelUtilities::BGEngine
