#pragma once

#include "GameModel/Domain/GameConstants.h"

#include <array>
#include <optional>

struct ArtCardEntity;

/// The layers of a painting: bottom, middle, top. An empty layer is null.
using PaintingCards = std::array<const ArtCardEntity*, GameConstants::numberOfCardsInPainting>;

struct PaintingState {
    /// Until the painting is completed, these cards are also still in their owner's hand.
    PaintingCards artCards{};
    bool isCompleted = false;
    std::optional<int> backgroundIndex = std::nullopt;

    static PaintingState Empty() { return {}; }

    bool operator==(const PaintingState&) const = default;

    static void JsonMembers(auto& self, auto& member) {
        member("artCards", self.artCards);
        member("isCompleted", self.isCompleted);
        member("backgroundIndex", self.backgroundIndex);
    }
};
