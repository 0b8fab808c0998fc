#pragma once

#include <vector>

struct ArtCardEntity;

struct MarketSlotState {
    /// Null in an empty slot.
    const ArtCardEntity* artCardEntity = nullptr;
    int inspirationTokens = 0;

    bool operator==(const MarketSlotState&) const = default;

    static void JsonMembers(auto& self, auto& member) {
        member("artCardEntity", self.artCardEntity);
        member("inspirationTokens", self.inspirationTokens);
    }
};

struct MarketState {
    /// Five slots, from the free one on the left.
    std::vector<MarketSlotState> firstRowSlots;
    /// Part of the stored format, and always empty.
    std::vector<MarketSlotState> secondRowSlots;

    std::vector<MarketSlotState>& Row(int rowIndex) { return rowIndex == 0 ? firstRowSlots : secondRowSlots; }
    const std::vector<MarketSlotState>& Row(int rowIndex) const {
        return rowIndex == 0 ? firstRowSlots : secondRowSlots;
    }

    bool operator==(const MarketState&) const = default;

    static void JsonMembers(auto& self, auto& member) {
        member("firstRowSlots", self.firstRowSlots);
        member("secondRowSlots", self.secondRowSlots);
    }
};
