#pragma once

#include "GameModel/Gameplay/Calculators/IScoreCalculator.h"

#include <string>

/// One player as the screens show them.
struct PlayerUIInfo {
    PlayerId playerId;

    /// As it was typed: draw it literally.
    std::string name;

    /// From 1.
    int positionInTableOrder = 0;
    int score = 0;
    int inspirationTokens = 0;
    bool didAbandonGame = false;
    PerBadgeType<RibbonsAndPoints> badgesDataForPlayer;

    PerBadgeType<int> ribbonsPerBadgeType() const {
        PerBadgeType<int> ribbons;
        for (const auto& [badgeType, earned] : badgesDataForPlayer) {
            ribbons[badgeType] = earned.ribbons;
        }
        return ribbons;
    }
};
