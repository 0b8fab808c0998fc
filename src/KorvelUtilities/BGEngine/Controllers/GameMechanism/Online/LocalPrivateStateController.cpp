/*
 * Queues commits on top of a confirmed state, the newest entry being the current one. Commits join
 * at the back, confirmations move entries from the front into `confirmed_`, and a merge or
 * rollback empties the queue.
 */
#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/LocalPrivateStateController.h"

namespace KorvelUtilities::BGEngine {

// A start at 3-2 sets the last seen versions to 3-0 and 3-2.
LocalPrivateStateController::LocalPrivateStateController(GameStatePtr state, ProgressVersion version)
    : confirmed_{std::move(state), version}, lastSeenVersions_{{version.moveIndex, 0}, version} {}

void LocalPrivateStateController::Commit(GameStatePtr state, bool isMove) {
    const auto previous = privateStateVersion();
    unconfirmed_.push_back({std::move(state), isMove ? previous.VersionByIncrementingMoveIndex()
                                                     : previous.VersionByIncrementingActionIndex()});
    ++revision_;
}

void LocalPrivateStateController::ConfirmCommitsUpTo(ProgressVersion onlinePrivateVersion) {
    // With 3-1, 3-2 and 3-3 queued, a record at 3-2 leaves 3-3. The latest state stays the same,
    // so `revision_` does too.
    while (!unconfirmed_.empty() && unconfirmed_.front().version <= onlinePrivateVersion) {
        confirmed_ = unconfirmed_.front();
        unconfirmed_.erase(unconfirmed_.begin());
    }
}

void LocalPrivateStateController::ReplaceWithMergedState(GameStatePtr state, ProgressVersion version) {
    confirmed_ = {std::move(state), version};
    RollBack();
}

void LocalPrivateStateController::RollBack() {
    unconfirmed_.clear();
    ++revision_;
}

} // namespace KorvelUtilities::BGEngine
