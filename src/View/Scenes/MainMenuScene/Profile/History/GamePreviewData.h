#pragma once

#include "Controllers/EngineNames.h"
#include "KorvelUtilities/BGEngine/Model/GameType.h"
#include "KorvelUtilities/BGEngine/Model/PlayerId.h"
#include "KorvelUtilities/BGEngine/Model/TimerSetting.h"
#include "KorvelUtilities/Base/System/DateTime.h"
#include "View/UICalculators/PlayerUIInfoCalculator.h"

/// One of the user's past games. It keeps the game alive, whatever becomes of the cache.
struct GamePreviewData {
    GameType gameType;
    std::shared_ptr<const GameDependencies> dependencies;
    PlayerUIInfoCalculator playerUIInfoCalculator;

    /// The user's seat, and the points made there.
    PlayerId thisPlayerId;
    int score = 0;

    /// None for a game that the user left while it went on.
    std::optional<KorvelUtilities::Base::DateTime> gameEndDate;
    /// None for a game without a clock.
    std::optional<TimerSetting> timerSetting;
};
