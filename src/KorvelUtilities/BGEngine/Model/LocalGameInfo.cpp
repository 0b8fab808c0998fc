/*
 * Counts seats by walking the profiles at each call: two humans and one AI give 2 for Human, and
 * no profiles give 0.
 */
#include "KorvelUtilities/BGEngine/Model/LocalGameInfo.h"

#include <algorithm>

namespace KorvelUtilities::BGEngine {

int LocalGameInfo::NumberOfSeats(PlayerType playerType) const {
    return static_cast<int>(std::ranges::count_if(
        playerProfileById, [playerType](const auto& seat) { return seat.second.playerType == playerType; }));
}

} // namespace KorvelUtilities::BGEngine
