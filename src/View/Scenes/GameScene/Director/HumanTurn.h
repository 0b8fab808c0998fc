#pragma once

#include "Platform/Core/DisposeBag.h"

class GameFlow;
struct PositionData;

/// Shows what the presented player has done, and ends or takes back their turn.
class HumanTurn {
public:
    explicit HumanTurn(GameFlow& flow);

    void ShowTakenCard(const PositionData& positionData, int inspirationTokensOnCard);
    void ShowChangedPainting();
    /// Ends and saves the turn at once. The creator's closing transition then calls `PassTurnOn`.
    void ShowCompletedPainting();

    /// Does nothing unless the presented player may end the turn.
    void EndTurn();
    /// For a turn that the rules have ended.
    void PassTurnOn();

    void ResetTurn();
    /// Leaves the game as it was saved, for when the scene is left in the middle of a turn.
    void DropUnfinishedTurn();

private:
    bool TryEndAndSaveTurn();
    void ClearTakenCard(const PositionData& positionData, bool endsByItself);
    void CollectTokensFromCard();

    GameFlow& flow_;
    Platform::DisposeBag finishedPainting_;
};
