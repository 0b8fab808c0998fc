/*
 * Reads a card's total from its points table, with the ribbon count capped.
 */
#include "GameModel/Domain/ScoringCard/ScoringCardModel.h"

#include <algorithm>

int ScoringCardModel::PointsForNumberOfBadges(int numberOfBadges) const {
    if (numberOfBadges < 1) {
        return 0;
    }
    // With {1, 3, 9}, two ribbons read index 1 for 3 points, and five are capped to three for 9.
    return pointsPerBadge[static_cast<std::size_t>(std::min(numberOfBadges, maxNumberOfBadges()) - 1)];
}
