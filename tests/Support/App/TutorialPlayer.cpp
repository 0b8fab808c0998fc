/*
 * Plays the tutorial game from the first popup to the finished painting. FollowTutorial clears the
 * popups before each move and waits for the app to be idle, since a popup may follow any step.
 */
#include "Support/App/TutorialPlayer.h"

#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/Tutorial/TutorialPopupScreen.h"
#include "View/Scenes/UIControls/ActionButton.h"

void TutorialPlayer::OpenTutorial() {
    Open(CreateLocalGame({Human("Ada"), Computer("Monet")}, {}, /*isTutorial=*/true));
}

TutorialPopupScreen* TutorialPlayer::popup() const {
    return GameSceneDirector::active->windows().popupWindow->navigationController->FindScreen<TutorialPopupScreen>();
}

void TutorialPlayer::ReadPopups(const Reader& read) {
    while (const TutorialPopupScreen* screen = popup()) {
        // An empty Reader is allowed, and calling one would throw.
        if (read) {
            read(*screen);
        }
        // Reading may resize the window, which builds the popup anew.
        app_.Tap(popup()->button);
        // The loop looks for a popup again next, so the tap must have taken effect first.
        WaitUntilIdle();
    }
}

void TutorialPlayer::FollowTutorial(const Reader& read) {
    ReadPopups(read);
    for (int card = 0; card < GameConstants::numberOfCardsInPainting; ++card) {
        OpenMarketCard(0);
        ReadPopups(read);
        BeginTakingOpenCard();
        WaitUntilIdle();
        ReadPopups(read);
    }

    OpenPaintingCreator();
    for (int layer = 0; layer < GameConstants::numberOfCardsInPainting; ++layer) {
        ReadPopups(read);
        // Card 0 goes to layer 0, card 1 to layer 1, and so on.
        DragCardToLayer(layer, layer);
    }
    BeginFinishingPainting();
    WaitUntilIdle();
    ReadPopups(read);
}
