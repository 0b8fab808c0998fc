#pragma once

#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/SyncState.h"
#include "KorvelUtilities/BGEngine/Model/GameTypes.h"

#include <optional>

namespace KorvelUtilities::BGEngine {

/// `Forced` means that what this user had done was overridden.
enum class MergeResultType { Normal, Forced };

/// Announced before and after the running game's state is replaced.
struct MergeInfo {
    SyncState syncState;
    GameStatePtr stateBeforeMerge;

    /// None before the merge.
    std::optional<MergeResultType> mergeResultType;
};

} // namespace KorvelUtilities::BGEngine
