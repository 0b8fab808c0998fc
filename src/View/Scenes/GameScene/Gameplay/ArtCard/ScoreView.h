#pragma once

#include "GameModel/Domain/PointsBadgeType.h"
#include "View/UIKit.h"

/// A score on a disc.
class ScoreView : public UIView {
public:
    static constexpr Vec2 defaultSize{83, 83};

    void Initialize() override;

    /// In the ribbon's colour, or plain.
    void SetBackground(std::optional<PointsBadgeType> pointsBadgeType);

    /// Also lays the view out for its present size.
    void SetNumber(int newScore);

    /// Until this is on, taps go through the disc.
    void EnableRaycast(bool enable) { varnelGroup->takesHits = enable; }

    Image* backgroundImage = nullptr;
    Label* scoreText = nullptr;
};
