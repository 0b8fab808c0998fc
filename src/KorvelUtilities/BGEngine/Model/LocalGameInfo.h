#pragma once

#include "KorvelUtilities/BGEngine/Model/PlayerId.h"
#include "KorvelUtilities/BGEngine/Model/PlayerProfile.h"
#include "KorvelUtilities/Base/Collections/OrderedMap.h"

namespace KorvelUtilities::BGEngine {

/// Who sits at a local game.
struct LocalGameInfo {
    Base::OrderedMap<PlayerId, PlayerProfile> playerProfileById;

    /// The seat whose results count towards the user's progress.
    PlayerId gameOwner;
    bool isTutorialGame = false;

    bool isSingleplayerGame() const { return NumberOfSeats(PlayerType::Human) == 1; }
    int NumberOfSeats(PlayerType playerType) const;

    bool operator==(const LocalGameInfo&) const = default;

    static void JsonMembers(auto& self, auto& member) {
        member("playerProfileById", self.playerProfileById);
        member("gameOwner", self.gameOwner);
        member("isTutorialGame", self.isTutorialGame);
    }
};

} // namespace KorvelUtilities::BGEngine
