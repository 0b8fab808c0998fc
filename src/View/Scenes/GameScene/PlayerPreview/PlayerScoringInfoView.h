#pragma once

#include "View/Scenes/GameScene/Gameplay/ArtCard/RibbonScoreView.h"
#include "View/Scenes/GameScene/Gameplay/ArtCard/ScoreView.h"
#include "View/UICalculators/PlayerUIInfo.h"

class BasicButton;

/// A player's card: their name and score, over an addon that opens to show their ribbons.
class PlayerScoringInfoView : public UIView {
public:
    /// A card at the left or right reaches beyond that edge of the screen, and keeps its contents clear of it.
    enum class PositionInScreen { Left, Center, Right };

    // The proportions with the addon closed and open.
    static constexpr Vec2 referentSize{306, 48};
    static constexpr Vec2 expandedReferentSize{306, 82};

    // The share of its width by which a card may reach beyond the screen.
    static constexpr float rightInsetPercentage = 0.15f;
    static constexpr float leftInsetPercentage = 0.12f;

    static Vec2 finalScoringSize();

    /// The largest card, with its addon closed, within `limit`.
    static Vec2 SizeToFit(Vec2 limit);

    void Initialize() override;
    void SetUp(const PlayerUIInfo& playerInfo, PositionInScreen positionInScreen, bool isWinnerView);

    /// The compact card of a list, without ribbons. `scoringSize` is the width of the score's disc.
    void SetUpForGamePreview(const PlayerUIInfo& playerInfo, float scoringSize, bool isWinnerView);

    Tween ResizeView(Vec2 toSize, float duration);

    /// The ribbons come or go `spacing` seconds apart.
    Tween AnimateAddonContent(bool isExpanding, float spacing);
    void SetRibbonScoreViewsActive(bool active);
    void SetCardButtonEnabled(bool enabled);

    const PlayerId& playerId() const { return playerId_; }
    Observable<PlayerId> tapped() const;

    Label* nameText = nullptr;
    ScoreView* scoreView = nullptr;
    Image* winnerIcon = nullptr;
    PerBadgeType<RibbonScoreView*> ribbonScoreViews;

private:
    Vec2 addonBackgroundSize() const;

    void CreateMainContent();
    void CreateRibbons();
    void ShowPlayer(const PlayerUIInfo& playerInfo, bool isWinnerView);
    void LayOutAddon();
    void SetAddonActive(bool active);

    PlayerId playerId_;
    Image* addonBackgroundImage_ = nullptr;
    UIElement* mainContent_ = nullptr;
    UIElement* ribbonsContainer_ = nullptr;
    BasicButton* button_ = nullptr;
};
