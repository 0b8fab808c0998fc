#pragma once

#include "Controllers/EngineNames.h"
#include "View/UIKit.h"

class GameEvent;
class InspirationTokenView;

/// The flights of Inspiration Tokens. A count falls when a token leaves it and rises when one lands on it.
namespace ResourceAnimator {

/// From the card at the end of the hand to the hand's counter.
Sequence CollectInspirationTokens(const std::vector<GameEvent>& tokenGainedEvents);

/// From the hand's counter onto the skipped cards.
Sequence PlaceInspirationTokens(const std::vector<GameEvent>& tokenExpendedEvents);

/// All the tokens that the badge shows now, to the player's chip.
Sequence AICollectInspirationTokens(InspirationTokenView* marketBadge, const PlayerId& playerId);

/// The token appears on the card without a flight.
Sequence AIPlaceInspirationTokenOnCard(InspirationTokenView* marketBadge);

} // namespace ResourceAnimator
