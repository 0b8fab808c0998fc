#pragma once

#include "Controllers/EngineNames.h"
#include "KorvelUtilities/BGEngine/Model/GameType.h"

/// How a finished game went for the user, as handed to `RateAppController::PrepareRateAppPrompt`.
struct RateAppData {
    int score = 0;
    bool didUserWin = false;
    GameType gameType = GameType::Local;
    bool wasVsAIOnly = false;
};
