#pragma once

#include "GameModel/Domain/CardId.h"
#include "View/Scenes/GameScene/Gameplay/Scoring/ScoringCardStyle.h"

#include <string>

/// The line across a Scoring Card that says what it asks for, ready for a label.
struct ScoringCardCondition {
    static ScoringCardCondition ForCard(const ScoringCardId& cardId, ScoringCardStyle style);

    std::string markup;
    float fontSize = 18;
};
