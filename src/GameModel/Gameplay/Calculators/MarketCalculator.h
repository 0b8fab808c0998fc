#pragma once

#include "GameModel/Domain/PositionData.h"

#include <vector>

/// A market card costs one token for each card to its left, laid on that card.
namespace MarketCalculator {

/// The slots left of the taken card, from the leftmost on.
std::vector<PositionData> MarketSlotsToPutInspirationTokens(const PositionData& takenCardPosition);

int InspirationTokensToExpend(const PositionData& cardPosition);

} // namespace MarketCalculator
