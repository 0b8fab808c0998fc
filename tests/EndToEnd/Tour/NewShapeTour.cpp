/*
 * Takes two menu tabs, the quit question, the board and an open market card through new window
 * shapes in a single run. A local game is stored first to give the Resume tab an entry, and the
 * question is closed before the board opens.
 */
#include "Support/App/GamePlayer.h"
#include "Support/App/MenuPlayer.h"
#include "Support/App/Tour.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"

TEST_P(NewShapeTour, TheFirstPictureAtANewShapeIsTheSettledOne) {
    MenuPlayer menu(app);
    menu.Launch();
    menu.StoreLocalGame({"Ada", "Bea"});
    menu.OpenTab(MainMenuRootOption::Resume);
    FilmNewShapes("shape-resume");
    menu.CloseTab();
    menu.OpenTab(MainMenuRootOption::Play);
    FilmNewShapes("shape-play");

    MainMenuSceneDirector::active->QuitAppWithConfirmationInteraction();
    app.Settle();
    FilmNewShapes("shape-question");
    app.PressKey(Key::Escape);
    app.Settle();

    GamePlayer player(app);
    player.OpenLocalGame({GamePlayer::Human("Berthe"), GamePlayer::Computer("Artemisia")});
    FilmNewShapes("shape-board");
    player.OpenMarketCard(1);
    FilmNewShapes("shape-market-card");
}
