#pragma once

#include "GameModel/Domain/PointsBadgeType.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

enum class PositionType { Deck, Market, Hand, Painting, Points };

constexpr auto EnumNames(PositionType) {
    return std::array{"Deck", "Market", "Hand", "Painting", "Points"};
}

/// A layer of a painting; also its index among the painting's cards.
enum class PaintingOrder { Bottom, Middle, Top };

constexpr auto EnumNames(PaintingOrder) {
    return std::array{"Bottom", "Middle", "Top"};
}

/// Where a card lies. Only the fields that its kind of place needs are filled.
struct PositionData {
    PositionType positionType = PositionType::Deck;
    std::optional<int> columnIndex = std::nullopt;
    std::optional<int> rowIndex = std::nullopt;
    std::optional<PaintingOrder> paintingOrder = std::nullopt;
    std::optional<PointsBadgeType> pointsBadge = std::nullopt;

    static constexpr PositionData Deck() { return {}; }

    static constexpr PositionData MarketArtCard(int columnIndex, int rowIndex) {
        return {.positionType = PositionType::Market, .columnIndex = columnIndex, .rowIndex = rowIndex};
    }

    static constexpr PositionData HandArtCard(int columnIndex) {
        return {.positionType = PositionType::Hand, .columnIndex = columnIndex};
    }

    static constexpr PositionData PaintingArtCard(PaintingOrder order) {
        return {.positionType = PositionType::Painting, .paintingOrder = order};
    }

    static constexpr PositionData ScoringCard(PointsBadgeType badgeType) {
        return {.positionType = PositionType::Points, .pointsBadge = badgeType};
    }

    /// Only the kind of place and the column count: all layers of a painting are equal.
    constexpr bool operator==(const PositionData& other) const {
        return positionType == other.positionType && columnIndex == other.columnIndex;
    }

    static void JsonMembers(auto& self, auto& member) {
        member("positionType", self.positionType);
        member("columnIndex", self.columnIndex);
        member("rowIndex", self.rowIndex);
        member("paintingOrder", self.paintingOrder);
        member("pointsBadge", self.pointsBadge);
    }
};

/// Agrees with the equality: only the kind of place and the column take part.
template <>
struct std::hash<PositionData> {
    std::size_t operator()(const PositionData& position) const noexcept {
        // Unsigned 32 bits, so that a far-out column wraps around instead of overflowing.
        const auto kind = static_cast<std::uint32_t>(position.positionType);
        const auto column = static_cast<std::uint32_t>(position.columnIndex.value_or(0));
        return std::uint32_t{8993} + std::uint32_t{23} * kind + column;
    }
};

template <class Item>
struct PositionedItem {
    Item item{};
    PositionData positionData;

    bool operator==(const PositionedItem&) const = default;

    static void JsonMembers(auto& self, auto& member) {
        member("item", self.item);
        member("positionData", self.positionData);
    }
};
