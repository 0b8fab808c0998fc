#pragma once

#include "GameModel/State/GameState/GameState.h"
#include "View/Scenes/GameScene/Gameplay/Scoring/ScoringCardView.h"
#include "View/Scenes/GameScene/Gameplay/Scoring/SilverRibbonScoringView.h"

class ScoringRulesPresenter;

/// The game's Scoring Cards and the silver ribbon's rule: a row or a column, by the shape it is created with.
class ScoringRulesView : public UIView {
public:
    /// The size of a column of that height.
    static Vec2 ColumnSize(float height);

    void Initialize() override;
    void SetUp(const ActiveScoringCards& scoringCardPerBadgeType, const PerBadgeType<int>& numberOfBadgesPerType);
    void UpdateCollectedRibbons(const PerBadgeType<std::vector<int>>& pointsPerBadgeForType,
                                const PerBadgeType<int>& numberOfBadgesPerType);

    ScoringRulesPresenter* presenter = nullptr;
    std::array<ScoringCardView*, GameConstants::numberOfScoringCards> scoringCardViews{};
    SilverRibbonScoringView* silverRibbonScoringView = nullptr;

private:
    void CreateViews(Vec2 cardSize, Vec2 silverRuleSize);
    void CreateRow();
    void CreateColumn();

    UIElement* scoringCardsContainer_ = nullptr;
};
