/*
 * Pins down when two positions count as equal and that their hashes agree with that, using a table
 * of pairs.
 */
#include "GameModel/Domain/PositionData.h"

#include <gmock/gmock.h>

namespace {

using Position = PositionData;

struct PositionPair {
    Position first;
    Position second;
    bool equal;
};

} // namespace

TEST(PositionData, OnlyTheKindOfPlaceAndTheColumnTellPositionsApart) {
    using enum PaintingOrder;
    // The first three pairs differ only in row, painting order or badge, which equality ignores.
    // Market column 1 and hand column 1 share the number but not the kind.
    const PositionPair pairs[] = {
        {Position::MarketArtCard(2, 0), Position::MarketArtCard(2, 1), true},
        {Position::PaintingArtCard(Bottom), Position::PaintingArtCard(Top), true},
        {Position::ScoringCard(PointsBadgeType::Red), Position::ScoringCard(PointsBadgeType::Silver), true},
        {Position::Deck(), Position::Deck(), true},
        {Position::MarketArtCard(2, 0), Position::MarketArtCard(3, 0), false},
        {Position::MarketArtCard(1, 0), Position::HandArtCard(1), false},
        {Position::Deck(), Position::PaintingArtCard(Bottom), false},
    };
    const std::hash<Position> hash;
    for (const auto& [first, second, equal] : pairs) {
        EXPECT_EQ(first == second, equal);
        // Unequal positions may share a hash, so only equal ones are checked.
        if (equal) {
            EXPECT_EQ(hash(first), hash(second));
        }
    }
    // Fixes the exact value, 8993 + 46 + 4 = 9043, whose last term is the column.
    EXPECT_EQ(hash(Position::HandArtCard(4)), 8993 + 23 * 2 + 4);
}
