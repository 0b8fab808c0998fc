#pragma once

#include "GameModel/Domain/CardId.h"
#include "GameModel/Domain/ScoringCard/ScoringCondition.h"
#include "Texts/TextKey.h"

#include <array>
#include <vector>

/// The mark beside an example painting in a card's explanation.
enum class ExampleScore { SinglePointRibbon, DoublePointRibbon, XIcon };

/// The fixed description of one Scoring Card.
struct ScoringCardModel {
    ScoringCardId id;
    Texts::TextKey titleKey;
    Texts::TextKey infoTextKey;
    /// The card's total for one ribbon, two ribbons and so on; not points per ribbon.
    std::vector<int> pointsPerBadge;
    std::array<ExampleScore, 2> exampleScoreIcons;
    ScoringCondition condition;

    int maxNumberOfBadges() const { return static_cast<int>(pointsPerBadge.size()); }

    /// Ribbons beyond the maximum earn nothing more.
    int PointsForNumberOfBadges(int numberOfBadges) const;
};
