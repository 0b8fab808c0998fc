/*
 * Keeps the card views, the panel that explains one of them, the present selection and the
 * animation between explanations. SetUp must run before the cards are tapped, as it gives them
 * their ids.
 */
#pragma once

#include "GameModel/State/GameState/GameState.h"
#include "View/Scenes/GameScene/ExpandedScoringCard/ScoringCardClarificationView.h"
#include "View/Scenes/GameScene/Gameplay/Scoring/ScoringCardView.h"

class ActionButton;

/// The game's Scoring Cards, enlarged, with the selected one explained below them.
class ScoringCardsScreen : public UIScreen {
public:
    void SetUp(const ActiveScoringCards& scoringCardPerBadgeType, const ScoringCardId& scoringCardToPreview);
    void SelectScoringCard(const ScoringCardId& id);

    /// Explains that card, without the animation.
    void UpdateActiveScoringCardImage(const ScoringCardId& id) { scoringCardClarificationView->SetUp(id); }

    Observable<Unit> backTapped() const;
    void ViewWillResignFront() override;

    Image* backgroundImage = nullptr;
    ActionButton* xButton = nullptr;
    std::array<ScoringCardView*, GameConstants::numberOfScoringCards> scoringCardViews{};
    ScoringCardClarificationView* scoringCardClarificationView = nullptr;

private:
    void AssembleView() override;
    void CreateCards();
    void SwitchClarificationView(const ScoringCardId& id);
    void UpdateScoringCardOverlays();

    // Empty until SetUp, and compared with a tapped card to tell a new choice from a repeated one.
    std::optional<ScoringCardId> currentSelectedScoringCard_;
    // Kept so that a running swap can be cut short by the next one, or finished when the screen
    // leaves.
    Tween clarificationSwitch_;
};
