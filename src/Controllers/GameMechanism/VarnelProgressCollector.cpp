/*
 * Fills in one player's progress for a finished game from the score calculator.
 */
#include "Controllers/GameMechanism/VarnelProgressCollector.h"

#include "GameModel/GameDependencies.h"

APIProgressIncrementData
VarnelProgressCollector::CollectProgressIncrementForCompletedGame(const GameDependencies& game,
                                                                  const PlayerId& playerId) const {
    APIProgressIncrementData increment;
    increment.wasFinished = true;
    // The whole list of winners is searched, so several players can each count the same game as
    // won.
    increment.hasWon =
        std::ranges::count(game.scoreCalculator.CalculateWinners(), playerId, &PlayerScoreData::playerId) > 0;
    increment.points = game.scoreCalculator.TotalScoreForPlayer(playerId);
    return increment;
}
