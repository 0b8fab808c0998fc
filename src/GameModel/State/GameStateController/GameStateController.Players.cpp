/*
 * Answers questions about a player's hand, tokens and paintings, and changes them through
 * ApplyChanges. The painting in progress is not stored but worked out as the first one not
 * completed, so marking it complete moves the player on to the next. The writers take a painting
 * index and do not check it against that rule. The hand and the paintings are changed by separate
 * calls, which the caller must keep in step.
 */
#include "GameModel/State/GameStateController/GameStateController.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace {

// Throws for an unknown player or an index outside the player's paintings.
PaintingState& Painting(GameState& state, int paintingIndex, const PlayerId& playerId) {
    return state.playerStates.at(playerId).paintingStates.at(static_cast<std::size_t>(paintingIndex));
}

// Gives an iterator into the array passed in, or its end when all are completed, so the array must
// outlive the result.
auto FirstUnfinished(const PlayerPaintings& paintings) {
    return std::ranges::find(paintings, false, &PaintingState::isCompleted);
}

} // namespace

std::vector<const ArtCardEntity*> GameStateController::ArtCardsForPlayer(const PlayerId& playerId) const {
    return Player(playerId).artCards;
}

int GameStateController::InspirationTokensForPlayer(const PlayerId& playerId) const {
    return Player(playerId).inspirationTokens;
}

PlayerPaintings GameStateController::PaintingsForPlayer(const PlayerId& playerId) const {
    return Player(playerId).paintingStates;
}

std::vector<PaintingState> GameStateController::CompletedPaintingsForPlayer(const PlayerId& playerId) const {
    std::vector<PaintingState> completed;
    std::ranges::copy_if(Player(playerId).paintingStates, std::back_inserter(completed), &PaintingState::isCompleted);
    return completed;
}

bool GameStateController::HasAbandonedGame(const PlayerId& playerId) const {
    return Player(playerId).hasAbandonedGame;
}

bool GameStateController::HasCompletedAllPaintings(const PlayerId& playerId) const {
    return std::ranges::all_of(Player(playerId).paintingStates, &PaintingState::isCompleted);
}

PaintingState GameStateController::PaintingInProgress(const PlayerId& playerId) const {
    const PlayerPaintings& paintings = Player(playerId).paintingStates;
    const auto painting = FirstUnfinished(paintings);
    // With every painting completed the caller gets a blank one, without cards or background, and
    // cannot tell it from an untouched painting by its completed flag.
    return painting == paintings.end() ? PaintingState::Empty() : *painting;
}

int GameStateController::IndexOfPaintingInProgress(const PlayerId& playerId) const {
    const PlayerPaintings& paintings = Player(playerId).paintingStates;
    const auto painting = FirstUnfinished(paintings);
    // An index has no blank value to fall back on, so this throws where PaintingInProgress does
    // not.
    if (painting == paintings.end()) {
        throw std::logic_error("The player has completed every painting");
    }
    // With only the first painting completed this is 1.
    return static_cast<int>(painting - paintings.begin());
}

void GameStateController::AddArtCardToInventory(const ArtCardEntity* artCard, const PlayerId& playerId) {
    ApplyChanges([&](GameState& state) { state.playerStates.at(playerId).artCards.push_back(artCard); });
}

void GameStateController::RemoveArtCardFromInventory(const ArtCardEntity* artCard, const PlayerId& playerId) {
    ApplyChanges([&](GameState& state) {
        auto& hand = state.playerStates.at(playerId).artCards;
        // A card that is not in the hand is ignored, and of two equal entries only the first goes.
        if (const auto held = std::ranges::find(hand, artCard); held != hand.end()) {
            hand.erase(held);
        }
    });
}

void GameStateController::RemoveArtCardsFromInventory(std::span<const ArtCardEntity* const> artCards,
                                                      const PlayerId& playerId) {
    for (const ArtCardEntity* artCard : artCards) {
        RemoveArtCardFromInventory(artCard, playerId);
    }
}

void GameStateController::CompletePaintingInProgress(const PaintingCards& artCards, int paintingIndex,
                                                     const PlayerId& playerId) {
    ApplyChanges([&](GameState& state) {
        PaintingState& painting = Painting(state, paintingIndex, playerId);
        // Replaces whatever was tried out on the layers; the background set earlier stays.
        painting.artCards = artCards;
        painting.isCompleted = true;
    });
}

void GameStateController::SetCardForPaintingInProgress(const ArtCardEntity* artCard, int paintingIndex, int slotIndex,
                                                       const PlayerId& playerId) {
    ApplyChanges([&](GameState& state) {
        // Writes the layer only and leaves the hand alone. A layer index out of range throws.
        Painting(state, paintingIndex, playerId).artCards.at(static_cast<std::size_t>(slotIndex)) = artCard;
    });
}

void GameStateController::SetBackgroundIndexForPaintingInProgress(int backgroundIndex, int paintingIndex,
                                                                  const PlayerId& playerId) {
    ApplyChanges([&](GameState& state) { Painting(state, paintingIndex, playerId).backgroundIndex = backgroundIndex; });
}

void GameStateController::UpdateInspirationTokens(int amount, const PlayerId& playerId) {
    // Sets the balance rather than adding to it, and accepts a negative one.
    ApplyChanges([&](GameState& state) { state.playerStates.at(playerId).inspirationTokens = amount; });
}

void GameStateController::UpdatePlayerAbandonedGame(const PlayerId& playerId, bool hasAbandonedGame) {
    // Only the flag changes here; the player keeps seat, hand and paintings.
    ApplyChanges([&](GameState& state) { state.playerStates.at(playerId).hasAbandonedGame = hasAbandonedGame; });
}
