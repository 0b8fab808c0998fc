#pragma once

#include "GameModel/Domain/Player.h"

#include <vector>

class CardPositioner;
class GameEventRegistrar;
class GameProgressCalculator;
class GameStateController;
class RulesVariant;
struct PositionData;

/// Moves a game from turn to turn and to its end. In a solo game it also plays Odrell, the automatic
/// rival, who has tokens but no seat.
class GameProgressAdvancer {
public:
    GameProgressAdvancer(GameStateController& gameStateController, GameEventRegistrar& gameEventRegistrar,
                         const GameProgressCalculator& gameProgressCalculator, CardPositioner& cardPositioner,
                         const RulesVariant& rulesVariant);

    /// Starts a freshly dealt online game.
    void PlayStartingMoves();

    /// Ends the current turn, and with it the game when nobody has a painting left to make.
    void AdvanceGame();

    /// Marks players of an online game as gone, then calls `AdvanceIfStuck`.
    void AbandonPlayers(const std::vector<PlayerId>& playerIds);

    /// Ends the game or passes the turn on where players who left would hold it up; false when
    /// nothing was needed. Records no event. Not for solo games, which it would end at once.
    bool AdvanceIfStuck();

private:
    void EndGame();
    void AdvanceToNextPlayer();
    void AdvanceToPlayer(const PlayerId& playerId);
    void ReplenishMarket();
    void SlideMarketCards(const PositionData& takenCardPosition);
    void DrawNewCard(int takenCardRowIndex);
    void PlayOdrellMoveBeforeAdvancing();

    GameStateController& state_;
    GameEventRegistrar& events_;
    const GameProgressCalculator& progress_;
    CardPositioner& cardPositioner_;
    const RulesVariant& rulesVariant_;
};
