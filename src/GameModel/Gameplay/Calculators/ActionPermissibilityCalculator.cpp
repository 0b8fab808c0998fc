/*
 * Answers yes or no about a player's options by reading the game state, without changing it. The
 * answers turn on HasActed: taking a card or finishing a painting needs it to be false, while
 * ending or resetting the turn needs it to be true, so the two groups exclude each other.
 */
#include "GameModel/Gameplay/Calculators/ActionPermissibilityCalculator.h"

#include "GameModel/Gameplay/Calculators/MarketCalculator.h"
#include "GameModel/Gameplay/Calculators/PlayerInfoCalculator.h"

ActionPermissibilityCalculator::ActionPermissibilityCalculator(const GameStateController& gameStateController,
                                                               const PlayerInfoCalculator& playerInfoCalculator)
    : state_(gameStateController), playerInfo_(playerInfoCalculator) {}

bool ActionPermissibilityCalculator::CanPerformMarketAction(const PlayerId& playerId) const {
    return !HasActed(playerId) && !playerInfo_.HasFullInventory(playerId);
}

bool ActionPermissibilityCalculator::CanTakeArtCard(const PlayerId& playerId,
                                                    const PositionData& artCardPosition) const {
    // The price is the column index: column 3 needs 3 tokens, while column 0 is free and open to a
    // player with none.
    const int price = MarketCalculator::InspirationTokensToExpend(artCardPosition);
    return state_.InspirationTokensForPlayer(playerId) >= price && CanPerformMarketAction(playerId);
}

bool ActionPermissibilityCalculator::CanFinishPainting(const PlayerId& playerId) const {
    return !HasActed(playerId) &&
           std::ssize(state_.ArtCardsForPlayer(playerId)) >= GameConstants::numberOfCardsInPainting;
}

bool ActionPermissibilityCalculator::CanEndTurn(const PlayerId& initiator) const {
    return HasActed(initiator);
}

bool ActionPermissibilityCalculator::CanResetTurn(const PlayerId& initiator) const {
    return HasActed(initiator);
}

// Either flag alone is enough, so a player who has taken a card cannot also finish a painting in
// that turn.
bool ActionPermissibilityCalculator::HasActed(const PlayerId& playerId) const {
    return state_.HasChosenArtCard(playerId) || state_.HasMadeAPainting(playerId);
}
