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

    PlayerProfile() = default;

    PlayerProfile(PlayerType type, std::string playerName, std::optional<AIDifficulty> difficulty = std::nullopt)
        : playerType(type), aiDifficulty(difficulty), name(std::move(playerName)) {
        ApplyDefaultDifficulty();
    }

    bool operator==(const PlayerProfile&) const = default;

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
