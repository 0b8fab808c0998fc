/*
 * Joins a painting to the ribbons it earns, reading the game's shared dependencies on each call
 * and caching nothing.
 */
#include "View/UICalculators/PaintingDataCalculator.h"

#include "GameModel/GameDependencies.h"
#include "KorvelUtilities/BGEngine/Model/Game.h"

PaintingDataCalculator PaintingDataCalculator::Create(const KorvelUtilities::BGEngine::Game& game) {
    return PaintingDataCalculator(game.sharedDependencies());
}

PaintingData PaintingDataCalculator::CreatePaintingData(const PaintingState& paintingState,
                                                        const PlayerId& playerId) const {
    // The count is asked for a player as well as a painting, so the ID must be that of the player
    // whose score is shown.
    return {paintingState,
            gameDependencies_->scoreCalculator.NumberOfBadgesPerPaintingForPlayer(playerId, paintingState)};
}

// Keeps the order of PaintingsForPlayer; without paintings the result is empty.
std::vector<PaintingData> PaintingDataCalculator::CreateAllPaintingsData(const PlayerId& playerId) const {
    std::vector<PaintingData> paintings;
    for (const PaintingState& painting : gameDependencies_->gameStateController.PaintingsForPlayer(playerId)) {
        paintings.push_back(CreatePaintingData(painting, playerId));
    }
    return paintings;
}
