#pragma once

#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/SyncState.h"
#include "KorvelUtilities/BGEngine/Model/GameTypes.h"

#include <vector>

namespace KorvelUtilities::BGEngine {

/// This device's place in an online game: the last state that the server is known to hold, the user's commits that
/// are still on their way, and the versions last seen in a record.
class LocalPrivateStateController {
public:
    /// Starts from the private state in which the game is first seen.
    LocalPrivateStateController(GameStatePtr state, ProgressVersion version);

    /// The state as last committed or merged.
    const GameStatePtr& privateState() const { return latest().state; }
    ProgressVersion privateStateVersion() const { return latest().version; }

    const OnlineVersions& lastSeenVersions() const { return lastSeenVersions_; }
    void UpdateLastSeenOnlineStateVersions(const OnlineVersions& versions) { lastSeenVersions_ = versions; }

    bool hasUnconfirmedCommit() const { return !unconfirmed_.empty(); }
    bool hasUnconfirmedMove() const { return privateStateVersion().moveIndex > confirmed_.version.moveIndex; }

    /// Changes whenever `privateState` is replaced, which tells whether an answer is still about the latest one.
    int revision() const { return revision_; }

    /// Gives the state the next version, as a move or as an action within the move.
    void Commit(GameStatePtr state, bool isMove);

    /// A record has shown this user's private state at that version.
    void ConfirmCommitsUpTo(ProgressVersion onlinePrivateVersion);

    /// Both drop the unconfirmed commits.
    void ReplaceWithMergedState(GameStatePtr state, ProgressVersion version);
    void RollBack();

private:
    struct VersionedState {
        GameStatePtr state;
        ProgressVersion version;
    };

    const VersionedState& latest() const { return unconfirmed_.empty() ? confirmed_ : unconfirmed_.back(); }

    VersionedState confirmed_;
    std::vector<VersionedState> unconfirmed_;
    OnlineVersions lastSeenVersions_;
    int revision_ = 0;
};

} // namespace KorvelUtilities::BGEngine
