/*
 * Fills the Scoring Cards' view with the active cards and a player's ribbon counts and passes taps
 * on to the director, all through the view that BindToView must store first.
 */
#include "View/Scenes/GameScene/Gameplay/Scoring/ScoringRulesPresenter.h"

#include "GameModel/GameDependencies.h"
#include "KorvelUtilities/BGEngine/Model/GameControlInfoSource.h"
#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/Gameplay/Scoring/ScoringRulesView.h"
#include "View/UIUtils/Objects.h"
#include "View/UIUtils/UIConstants.h"

void ScoringRulesPresenter::BindToView(ScoringRulesView* view) {
    view->presenter = this;
    view_ = view;
    Display();

    // One throttle covers the merged taps of all the cards, so a tap on one card also holds back a
    // quick tap on another.
    const Subscription input = ScoringCardView::TapsOnAny(view->scoringCardViews)
                                   .ThrottleFirst(UIConstants::minSecondsBetweenCardTaps)
                                   .Subscribe(view, [this](const ScoringCardView::Tap& tap) {
                                       // value() throws without a card id, so the views must hold
                                       // cards and not placeholders by the time they are tapped.
                                       director_.OpenScoringCardsScreenInteraction(tap.cardId.value());
                                   });
    Objects::activeSceneDisposeBag().Add(input);
}

void ScoringRulesPresenter::Display() {
    view_->SetUp(game_.gameStateController.activeScoringCards(), RibbonsOfPlayer(controlInfo_.playerToPresent()));
}

// Refreshes only the points strips, and for the player given, who may be another than the one
// Display shows.
void ScoringRulesPresenter::UpdateCollectedRibbonsForPlayer(const PlayerId& playerId) {
    PerBadgeType<std::vector<int>> pointsPerBadgeForType;
    for (const auto& [type, card] : game_.gameStateController.activeScoringCards()) {
        pointsPerBadgeForType[type] = card->model.pointsPerBadge;
    }
    view_->UpdateCollectedRibbons(pointsPerBadgeForType, RibbonsOfPlayer(playerId));
}

PerBadgeType<int> ScoringRulesPresenter::RibbonsOfPlayer(const PlayerId& playerId) const {
    return playerUIInfoCalculator_.CalculatePlayerUIInfo(playerId).ribbonsPerBadgeType();
}
