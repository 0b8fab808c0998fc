#pragma once

#include "Controllers/EngineNames.h"
#include "Platform/Tweens/Tween.h"

#include <optional>

class GameFlow;

/// Takes the screen from a turn that the rules have ended to the next one, or to the end of the game.
class TurnAdvance {
public:
    explicit TurnAdvance(GameFlow& flow) : flow_(flow) {}

    /// Without a player, several turns have passed at once and the market is only redrawn.
    void MoveProgressForward(const std::optional<PlayerId>& playerFinishedMove);

private:
    Platform::Sequence AnimateProgressAdvanced(const std::optional<PlayerId>& playerFinishedMove);
    Platform::Sequence ReplenishMarket(const PlayerId& previousPlayer);
    Platform::Sequence SwitchBoardTo(const PlayerId& player);
    void ShowPlayerOnTurn();

    GameFlow& flow_;
};
