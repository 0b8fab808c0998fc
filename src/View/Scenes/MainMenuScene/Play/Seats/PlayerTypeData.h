#pragma once

#include "Controllers/EngineNames.h"
#include "KorvelUtilities/BGEngine/Model/PlayerProfile.h"

/// Who takes a seat: a person, or a computer player of some strength.
struct PlayerTypeData {
    PlayerType playerType = PlayerType::Human;
    std::optional<KorvelUtilities::BGEngine::AIDifficulty> aiDifficulty;

    bool operator==(const PlayerTypeData&) const = default;
};

namespace Texts::UI::MainMenu {

/// Throws for a computer player without a strength.
std::string TextForPlayerType(const PlayerTypeData& data);

} // namespace Texts::UI::MainMenu
