/*
 * Fills the screen with the active Scoring Cards, then turns taps on them into selections and the
 * first tap on the close button into a request to the director.
 */
#include "View/Scenes/GameScene/ExpandedScoringCard/ScoringCardsPresenter.h"

#include "GameModel/GameDependencies.h"
#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/ExpandedScoringCard/ScoringCardsScreen.h"

void ScoringCardsPresenter::BindToScreen(ScoringCardsScreen* screen, const ScoringCardId& scoringCardToPreview) {
    // Comes before the subscriptions, since a tap is read by its card's id.
    screen->SetUp(game_.gameStateController.activeScoringCards(), scoringCardToPreview);

    ScoringCardView::TapsOnAny(screen->scoringCardViews).Subscribe(screen, [screen](const ScoringCardView::Tap& tap) {
        screen->SelectScoringCard(tap.cardId.value());
    });
    screen->backTapped().First().Subscribe(screen, [this] { director_.CloseFlowWindowScreenInteraction(); });
}
