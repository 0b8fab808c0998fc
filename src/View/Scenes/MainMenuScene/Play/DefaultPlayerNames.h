#pragma once

#include "Controllers/EngineNames.h"
#include "GameModel/Domain/GameConstants.h"
#include "KorvelUtilities/Base/System/Random.h"

#include <string>
#include <vector>

/// Names for the seats that nobody has named.
namespace DefaultPlayerNames {

/// A painter's name that is not among those taken.
std::string Draw(const std::vector<std::string>& takenNames, KorvelUtilities::Base::Random& random);

/// The last game's names, seat by seat, those that nobody typed in the language in force. Beyond those the first
/// seat is the "Player" and the others are painters.
std::array<std::string, GameConstants::maxNumberOfPlayers> ForSeats(const std::vector<PlayerProfile>& lastGame,
                                                                    KorvelUtilities::Base::Random& random);

} // namespace DefaultPlayerNames
