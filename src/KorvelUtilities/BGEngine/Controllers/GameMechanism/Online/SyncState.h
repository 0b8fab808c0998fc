#pragma once

#include "KorvelUtilities/BGEngine/Model/ProgressVersion.h"

namespace KorvelUtilities::BGEngine {

enum class SyncDiffType {
    UserPlayedOnAnotherDevice,
    OtherUsersHaveUpdatedTheGame,
    ReceivedPreviouslySeenState,
    ReceivedOwnMoveConfirmation,
};

/// How a received record relates to what this device has seen and sent.
struct SyncState {
    SyncDiffType diffType = SyncDiffType::ReceivedPreviouslySeenState;

    /// The local version is ahead of the record's.
    bool isTryingToSendMoves = false;

    bool operator==(const SyncState&) const = default;
};

/// The versions in one record: of the public state, and of this user's private one.
struct OnlineVersions {
    ProgressVersion publicVersion;
    ProgressVersion privateVersion;
};

namespace SyncStateComparer {

SyncState Compare(const OnlineVersions& received, const OnlineVersions& lastSeen, ProgressVersion localVersion);

} // namespace SyncStateComparer

} // namespace KorvelUtilities::BGEngine
