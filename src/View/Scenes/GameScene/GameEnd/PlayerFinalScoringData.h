/*
 * Carries what a scoring sheet shows of one player, so that views can be filled without access to
 * the game model.
 */
#pragma once

#include "View/UICalculators/PaintingDataCalculator.h"
#include "View/UICalculators/PlayerUIInfoCalculator.h"

/// One player's result.
struct PlayerFinalScoringData {
    PlayerUIInfo playerData;
    std::vector<PaintingData> paintingsData;

    /// Every player of the game, in ranking order.
    static std::vector<PlayerFinalScoringData> CreateRanking(const GameDependencies& game,
                                                             const PlayerUIInfoCalculator& playerUIInfoCalculator,
                                                             const PaintingDataCalculator& paintingDataCalculator);
};

// Players who tie are each in the list, so this can hold for several of them.
bool IsAmongWinners(const PlayerId& playerId, const std::vector<PlayerScoreData>& winners);
