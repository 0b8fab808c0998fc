#pragma once

#include "GameModel/State/GameState/GameState.h"

/// One painting as the screens show it.
struct PaintingData {
    PaintingState paintingState;

    /// The ribbons of each colour that it earns; empty where no scores are shown.
    PerBadgeType<int> badgeScores;
};
