#pragma once

#include "GameModel/Domain/PositionData.h"
#include "GameModel/State/GameState/PaintingState.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

/// One step of a computer player's turn. It names places, not cards, so a decision made on a copy of
/// the state can be performed on the game itself.
struct AIMoveDecision {
    enum class Type { TakeArtCard, CreatePainting, EndTurn };

    /// The places in the hand of the bottom, middle and top card.
    using CardIndexes = std::array<std::size_t, GameConstants::numberOfCardsInPainting>;

    Type type = Type::EndTurn;
    std::optional<PositionData> positionData = std::nullopt;
    std::optional<CardIndexes> cardIndexes = std::nullopt;

    static AIMoveDecision TakeArtCard(const PositionData& position) {
        return {.type = Type::TakeArtCard, .positionData = position};
    }

    static AIMoveDecision CreatePainting(const CardIndexes& indexes) {
        return {.type = Type::CreatePainting, .cardIndexes = indexes};
    }

    static AIMoveDecision EndTurn() { return {.type = Type::EndTurn}; }

    /// The cards of a `CreatePainting` decision.
    PaintingCards CardsFrom(const std::vector<const ArtCardEntity*>& hand) const {
        const auto [bottom, middle, top] = cardIndexes.value();
        return {hand.at(bottom), hand.at(middle), hand.at(top)};
    }
};
