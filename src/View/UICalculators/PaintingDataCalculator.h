#pragma once

#include "View/UICalculators/PaintingData.h"

#include <memory>

class GameDependencies;

namespace KorvelUtilities::BGEngine {
class Game;
}

/// Describes the paintings of one game, from its state at the time of asking. Cheap to copy.
class PaintingDataCalculator {
public:
    explicit PaintingDataCalculator(std::shared_ptr<const GameDependencies> gameDependencies)
        : gameDependencies_(std::move(gameDependencies)) {}

    static PaintingDataCalculator Create(const KorvelUtilities::BGEngine::Game& game);
    static PaintingData CreatePaintingDataWithoutScores(const PaintingState& paintingState) {
        return {paintingState, {}};
    }

    PaintingData CreatePaintingData(const PaintingState& paintingState, const PlayerId& playerId) const;

    /// All of the player's paintings, started or not.
    std::vector<PaintingData> CreateAllPaintingsData(const PlayerId& playerId) const;

private:
    std::shared_ptr<const GameDependencies> gameDependencies_;
};
