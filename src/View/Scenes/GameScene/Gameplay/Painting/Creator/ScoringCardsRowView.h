#pragma once

#include "GameModel/State/GameState/GameState.h"
#include "View/Scenes/GameScene/Gameplay/Scoring/ScoringCardView.h"

/// The four Scoring Cards above a painting creator's slots. They share the size that the row is created with.
class ScoringCardsRowView : public UIElement {
public:
    /// The size of a row of that height, shrunk in proportion if it would be wider than `maxWidth`.
    static Vec2 SizeToFit(float height, float maxWidth, float spacing);

    explicit ScoringCardsRowView(float spacing) : spacing_(spacing) {}

    void Initialize() override;

    /// Shows on each card how far the painting in progress would take the player.
    void UpdateCollectableRibbons(const PerBadgeType<int>& playerBadges, const PerBadgeType<int>& paintingBadges);
    void StopAllAnimations();
    Tween SinkIn();

    /// The taps on all four cards.
    Observable<ScoringCardView::Tap> tapped() const;

    PerBadgeType<ScoringCardView*> cardViews;

private:
    float spacing_;
};
