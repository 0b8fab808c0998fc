/*
 * Both functions work from the column index, so the price equals the number of slots listed:
 * column 2 costs 2 and yields columns 0 and 1 of its row, column 0 costs nothing and yields an
 * empty list.
 */
#include "GameModel/Gameplay/Calculators/MarketCalculator.h"

namespace MarketCalculator {

std::vector<PositionData> MarketSlotsToPutInspirationTokens(const PositionData& takenCardPosition) {
    const int row = takenCardPosition.rowIndex.value();
    std::vector<PositionData> slots;
    for (int column = 0; column < takenCardPosition.columnIndex.value(); ++column) {
        slots.push_back(PositionData::MarketArtCard(column, row));
    }
    return slots;
}

int InspirationTokensToExpend(const PositionData& cardPosition) {
    return cardPosition.columnIndex.value();
}

} // namespace MarketCalculator
