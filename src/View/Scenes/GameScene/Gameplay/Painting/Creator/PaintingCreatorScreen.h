/*
 * Declares the creator's screen, which holds the views and their animations but takes no game
 * decisions. A presenter attaches itself through the public presenter pointer, passes data in
 * through SetUp and the update methods, and subscribes directly to the public views and to
 * backTapped. The view pointers are null until AssembleView has run, so SetUp and the tweens must
 * come after it.
 */
#pragma once

#include "View/Scenes/GameScene/Gameplay/Painting/Creator/PaintingCreatorLayout.h"
#include "View/Scenes/GameScene/Gameplay/Painting/Creator/PaintingElementsView.h"
#include "View/Scenes/GameScene/Gameplay/Painting/Creator/ScoringCardsRowView.h"
#include "View/Scenes/GameScene/Gameplay/Painting/PaintingBuilderView.h"
#include "View/Scenes/UIUtils/SlidingElements.h"

class PaintingCreatorPresenter;
class ScoringRulesView;

/// Where a player layers the cards of their hand into a painting, and sees what it would score.
class PaintingCreatorScreen : public UIScreen {
public:
    // Allowed hides the label under the builder, and the other two values choose its text.
    enum class FinishPaintingExplanation { Allowed, CantFinishPainting, WaitingForYourTurn };

    // Expects no more art cards than there are hand slots.
    void SetUp(const std::vector<const ArtCardEntity*>& artCardsInInventory, const ActiveScoringCards& scoringCards,
               const PerBadgeType<int>& numberOfBadgesPerType, const PaintingData& paintingInProgressData,
               FinishPaintingExplanation explanation);

    /// Shows on each Scoring Card how far the painting in progress would take the player.
    void UpdateScoringCards(const PerBadgeType<int>& playerBadges, const PerBadgeType<int>& paintingBadges);
    void UpdateScoringRulesView(const PerBadgeType<std::vector<int>>& pointsPerBadgeForType,
                                const PerBadgeType<int>& numberOfBadgesPerType);
    void UpdateBadgeScoresForPainting(const PerBadgeType<int>& badges);
    void StopPulsingRibbons();

    bool isMobile() const { return layout_.isMobile; }
    const PaintingSlotViews& paintingSlotViews() const { return paintingElementsView->slotViews; }
    // The cards of the desktop row, even on mobile. The cards of the column are reached through
    // scoringRulesView.
    const PerBadgeType<ScoringCardView*>& scoringCardsPerBadgeType() const { return scoringCardsView->cardViews; }
    Observable<Unit> backTapped() const { return backButton->tapped(); }

    // These two include the plus and equals signs, which MoveElements leaves where they are.
    Tween ShowElements();
    Tween HideElements();

    /// The slide alone, without the signs.
    Tween MoveElements(bool moveIn, float duration) { return slidingElements_.Move(view, moveIn, duration); }

    // These clear the stage for a finished painting.
    Tween SinkInPaintingElements() { return paintingElementsView->SinkIn(); }
    Tween SinkInInventoryElements();
    Tween SinkInScoringCards() { return scoringCardsView->SinkIn(); }
    Tween SinkInScoringRulesView();
    Tween SinkInSilverRibbonScoringView();

    /// To a point of the screen's view.
    Tween MovePainting(Vec2 toPosition, float duration);

    // Set by PaintingCreatorPresenter::BindToScreen, and null before that.
    PaintingCreatorPresenter* presenter = nullptr;
    ActionButton* backButton = nullptr;
    // One slot for each possible card of a full hand. With a smaller hand, SetUpInventory leaves
    // the last ones without a card.
    std::array<CardSlotView*, GameConstants::maxCardsInHand> inventorySlotViews{};
    PaintingElementsView* paintingElementsView = nullptr;
    PaintingBuilderView* paintingBuilderView = nullptr;
    Label* finishPaintingExplanationText = nullptr;

    // One of the two is shown, by the layout.
    ScoringCardsRowView* scoringCardsView = nullptr;
    ScoringRulesView* scoringRulesView = nullptr;

private:
    void AssembleView() override;
    void CreateInventory();
    void UpdateInventoryLayout();
    void CreateInventoryHint();
    void CreateScoringViews();
    void CreateBuilder();

    void LayOutForMobile();
    void LayOutForDesktop();

    void SetUpInventory(const std::vector<const ArtCardEntity*>& artCards, const PaintingCards& cardsInPainting);
    void ShowExplanation(FinishPaintingExplanation explanation);

    // Computed once, at the start of AssembleView. Before that, isMobile() returns false whatever
    // the screen.
    PaintingCreatorLayout layout_;
    SlidingElements slidingElements_;
    // Parent of the slots, the tray and the hint, so one slide moves them all.
    UIElement* inventoryContainer_ = nullptr;
    Image* inventoryBackgroundImage_ = nullptr;
    Image* inventoryTitleBackgroundImage_ = nullptr;
    Label* actionExplanationText_ = nullptr;
};
