/*
 * Joins each line of the score ranking with that player's display data and paintings, and looks
 * players up among the winners.
 */
#include "View/Scenes/GameScene/GameEnd/PlayerFinalScoringData.h"

#include "GameModel/GameDependencies.h"

#include <algorithm>

std::vector<PlayerFinalScoringData>
PlayerFinalScoringData::CreateRanking(const GameDependencies& game,
                                      const PlayerUIInfoCalculator& playerUIInfoCalculator,
                                      const PaintingDataCalculator& paintingDataCalculator) {
    std::vector<PlayerFinalScoringData> ranking;
    // The result keeps this order, and the screens build their cards from it without sorting
    // again.
    for (const PlayerScoreData& line : game.scoreCalculator.OrderPlayersByScore()) {
        ranking.push_back({playerUIInfoCalculator.CalculatePlayerUIInfo(line.playerId),
                           paintingDataCalculator.CreateAllPaintingsData(line.playerId)});
    }
    return ranking;
}

// Compares ids alone, not scores. With no winners it is false for everybody.
bool IsAmongWinners(const PlayerId& playerId, const std::vector<PlayerScoreData>& winners) {
    return std::ranges::find(winners, playerId, &PlayerScoreData::playerId) != winners.end();
}
