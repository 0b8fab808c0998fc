/*
 * Fills the picker with the present choice, hands a tapped card to the callback, and asks the
 * director to leave when the popup is closed.
 */
#include "View/Scenes/MainMenuScene/SelectScoringCard/SelectScoringCardPresenter.h"

#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/SelectScoringCard/SelectScoringCardScreen.h"

SelectScoringCardPresenter::SelectScoringCardPresenter(MainMenuSceneDirector& director,
                                                       std::optional<ScoringCardId> currentScoringCardId,
                                                       OnPicked onPicked)
    : director_(director), currentScoringCardId_(std::move(currentScoringCardId)), onPicked_(std::move(onPicked)) {}

void SelectScoringCardPresenter::BindToScreen(SelectScoringCardScreen* screen) {
    screen->scoringCardsContentView->SetUp(currentScoringCardId_);

    screen->scoringCardsContentView->cellTapped().Subscribe(screen, onPicked_);
    // The close button, the background and the back key all end here without calling `onPicked_`.
    // The handler holds `this`, so the presenter must outlive the subscription.
    screen->closeTapped().MergeWith(screen->backKeyTapped()).Subscribe(screen, [this] {
        director_.ExitSelectScoringCardInteraction();
    });
}
