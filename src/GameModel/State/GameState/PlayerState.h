#pragma once

#include "GameModel/Domain/PositionData.h"
#include "GameModel/State/GameState/PaintingState.h"

#include <array>
#include <optional>
#include <vector>

using PositionedArtCard = PositionedItem<const ArtCardEntity*>;
using PlayerPaintings = std::array<PaintingState, GameConstants::numberOfPaintingsPerPlayer>;

/// What a player did in their latest turn. It stays until their next turn begins, so that other
/// devices can show the move.
struct PlayerRoundProgressState {
    std::optional<PositionedArtCard> chosenArtCard;
    /// Absent when the chosen card carried no tokens.
    std::optional<int> takenInspirationTokens;
    /// Bottom to top; empty when no painting was completed.
    std::vector<const ArtCardEntity*> cardsForCompletedPainting;
    std::optional<int> backgroundIndexForCompletedPainting;

    static PlayerRoundProgressState Empty() { return {}; }

    bool operator==(const PlayerRoundProgressState&) const = default;

    static void JsonMembers(auto& self, auto& member) {
        member("chosenArtCard", self.chosenArtCard);
        member("takenInspirationTokens", self.takenInspirationTokens);
        member("cardsForCompletedPainting", self.cardsForCompletedPainting);
        member("backgroundIndexForCompletedPainting", self.backgroundIndexForCompletedPainting);
    }
};

struct PlayerState {
    /// The hand, in the order in which the cards arrived.
    std::vector<const ArtCardEntity*> artCards;
    /// Completed in index order.
    PlayerPaintings paintingStates;
    PlayerRoundProgressState roundProgressState;
    bool hasAbandonedGame = false;
    int inspirationTokens = 0;

    bool operator==(const PlayerState&) const = default;

    static void JsonMembers(auto& self, auto& member) {
        member("artCards", self.artCards);
        member("paintingStates", self.paintingStates);
        member("roundProgressState", self.roundProgressState);
        member("hasAbandonedGame", self.hasAbandonedGame);
        member("inspirationTokens", self.inspirationTokens);
    }
};
