#pragma once

#include "GameModel/Domain/CardId.h"
#include "View/Scenes/GameScene/Gameplay/Scoring/ScoringCardStyle.h"

#include <optional>
#include <string>

/// The line across a Scoring Card that says what it asks for, ready for a label.
struct ScoringCardCondition {
    static ScoringCardCondition ForCard(const ScoringCardId& cardId, ScoringCardStyle style);

    std::string markup;
    float fontSize = 18;
    float minimumFontSize = 11;
    float horizontalOffset = 0;

    /// As high as the text when there is none.
    std::optional<float> height = std::nullopt;
};
