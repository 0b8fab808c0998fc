#pragma once

#include <compare>
#include <string>

namespace KorvelUtilities::BGEngine {

/// The version of an online game's public or private state: the move, and the action within that move.
struct ProgressVersion {
    int moveIndex = 0;
    int actionIndex = 0;

    ProgressVersion VersionByIncrementingMoveIndex() const { return {moveIndex + 1, 0}; }
    ProgressVersion VersionByIncrementingActionIndex() const { return {moveIndex, actionIndex + 1}; }

    std::string ToString() const { return std::to_string(moveIndex) + "-" + std::to_string(actionIndex); }

    auto operator<=>(const ProgressVersion&) const = default;
};

} // namespace KorvelUtilities::BGEngine
