#pragma once

#include "KorvelUtilities/BGEngine/Model/AIDifficulty.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

namespace KorvelUtilities::BGEngine {

enum class PlayerType { Human, AI };

constexpr auto EnumNames(PlayerType) {
    return std::array{"Human", "AI"};
}

/// One seat of a local game. A computer player always has a difficulty.
struct PlayerProfile {
    PlayerType playerType = PlayerType::Human;
    std::optional<AIDifficulty> aiDifficulty;
    std::string name;
    /// Whether the player typed the name rather than kept one that the game offered, which follows the language. Known
    /// only in the run in which the name was chosen: it is not stored, and a profile read back leaves it false.
    bool isNameTyped = false;

    PlayerProfile() = default;

    PlayerProfile(PlayerType type, std::string playerName, std::optional<AIDifficulty> difficulty = std::nullopt)
        : playerType(type), aiDifficulty(difficulty), name(std::move(playerName)) {
        ApplyDefaultDifficulty();
    }

    /// As stored: a profile equals itself read back.
    bool operator==(const PlayerProfile& other) const {
        return playerType == other.playerType && aiDifficulty == other.aiDifficulty && name == other.name;
    }

    static void JsonMembers(auto& self, auto& member) {
        member("playerType", self.playerType);
        member("aiDifficulty", self.aiDifficulty);
        member("name", self.name);
    }

    void OnJsonRead() { ApplyDefaultDifficulty(); }

private:
    void ApplyDefaultDifficulty() {
        if (playerType == PlayerType::AI && !aiDifficulty) {
            aiDifficulty = AIDifficulty::Medium;
        }
    }
};

} // namespace KorvelUtilities::BGEngine
