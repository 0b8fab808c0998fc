/*
 * Hands the screen its list once and passes its taps on to the director. The handlers hold a bare
 * this, so the presenter must outlive the screen's subscriptions.
 */
#include "View/Scenes/MainMenuScene/Profile/History/GamesPreviewPresenter.h"

#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/Profile/History/GamesPreviewScreen.h"

void GamesPreviewPresenter::BindToScreen(GamesPreviewScreen* screen) {
    screen->SetUp(type_, GameHistory::List(app_, type_));
    screen->backButtonTapped().Subscribe(screen, [this] { director_.ExitGamesPreviewInteraction(); });
    screen->cellTapped().Subscribe(
        screen, [this](const GamePreviewData& game) { director_.EnterGamePreviewInteraction(game); });
}
