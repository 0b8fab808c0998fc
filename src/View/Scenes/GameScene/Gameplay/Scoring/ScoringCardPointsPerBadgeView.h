#pragma once

#include "GameModel/Domain/PointsBadgeType.h"
#include "View/UIKit.h"

class BlackRibbonsView;

/// The foot of a Scoring Card: the points for one, two, three and four ribbons, and how far a player has come.
/// The view sizes itself.
class ScoringCardPointsPerBadgeView : public UIView {
public:
    static constexpr int maxNumberOfScores = 4;

    /// A point value and what hangs under it.
    struct Step {
        Label* pointsText = nullptr;
        BlackRibbonsView* blackRibbonsView = nullptr;
        Image* collectableRibbonImage = nullptr;

        /// Before the value; the first has none.
        Image* verticalLineImage = nullptr;
        Tween pulse;
    };

    /// How far below the strip's bottom a ribbon that the painting in progress would add reaches, at the height of
    /// its pulse.
    static float ReachBelow();

    void Initialize() override;
    void SetUp(const std::vector<int>& pointsPerBadge, std::optional<int> numberOfCollectedRibbons,
               std::optional<PointsBadgeType> pointsBadgeType);

    /// Shows a pulsing ribbon under each value that the painting in progress would reach.
    void UpdateCollectableRibbons(int numberOfCollectedRibbons, int numberOfRibbonsToCollect);
    void StopAllAnimations();

    const std::array<Step, maxNumberOfScores>& steps() const { return steps_; }

private:
    void UpdateLayout();

    std::array<Step, maxNumberOfScores> steps_;
    int numberOfScores_ = 0;
};
