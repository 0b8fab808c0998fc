#pragma once

#include "Controllers/EngineNames.h"
#include "GameModel/Domain/GameConstants.h"
#include "KorvelUtilities/Base/System/Random.h"
#include "View/Scenes/MainMenuScene/Play/Seats/SeatName.h"

#include <string>
#include <vector>

/// Names for the seats that nobody has named.
namespace DefaultPlayerNames {

/// A painter whose name, in the language in force, is not among those taken.
SeatName Draw(const std::vector<std::string>& takenNames, KorvelUtilities::Base::Random& random);

/// The last game's names, seat by seat. Beyond those the first seat is the "Player" and the others are painters.
std::array<SeatName, GameConstants::maxNumberOfPlayers> ForSeats(const std::vector<PlayerProfile>& lastGame,
                                                                 KorvelUtilities::Base::Random& random);

} // namespace DefaultPlayerNames
