#pragma once

#include "Controllers/EngineNames.h"
#include "KorvelUtilities/BGEngine/Controllers/Progress/ProgressCollector.h"

/// A completed game counts with the player's total score, and as won when the player is among its winners.
class VarnelProgressCollector final : public ProgressCollector {
public:
    using ProgressCollector::ProgressCollector;

    APIProgressIncrementData CollectProgressIncrementForCompletedGame(const GameDependencies& game,
                                                                      const PlayerId& playerId) const override;
};
