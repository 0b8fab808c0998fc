#pragma once

#include "GameModel/Domain/PointsBadgeType.h"
#include "View/UIKit.h"

/// A ribbon with the number of its kind.
class RibbonScoreView : public UIView {
public:
    /// The top corner that carries the count.
    enum class ScorePosition { Left, Right };

    static constexpr Vec2 defaultSize{30.31, 50.51};

    void Initialize() override;

    /// Also lays the view out for its present size.
    void SetUp(PointsBadgeType badgeType, int score, ScorePosition scorePosition);
    PointsBadgeType ribbonType() const { return ribbonType_; }

    int score() const { return score_; }
    void SetScore(int score);

    /// Pops the ribbon and its count out, or sinks them in.
    Tween AnimateContent(bool shouldPopOut, float duration);
    void SetViewActive(bool active);

    Image* ribbonImage = nullptr;
    Label* scoreText = nullptr;

private:
    UIElement* container_ = nullptr;
    PointsBadgeType ribbonType_ = PointsBadgeType::Red;
    int score_ = 0;
};
