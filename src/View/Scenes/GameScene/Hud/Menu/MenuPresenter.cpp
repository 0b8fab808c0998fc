/*
 * Turns the menu's taps into calls on the game and the director. BindToScreen subscribes
 * everything through input_, and Resume and ExitGame empty it before they act, so a second tap
 * while the menu closes does nothing.
 */
#include "View/Scenes/GameScene/Hud/Menu/MenuPresenter.h"

#include "GameModel/GameDependencies.h"
#include "KorvelUtilities/BGEngine/Model/LocalGame.h"
#include "KorvelUtilities/BGEngine/Model/OnlineGame.h"
#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/Hud/Menu/MenuScreen.h"
#include "View/UIUtils/Objects.h"

MenuPresenter::MenuPresenter(std::shared_ptr<Game> game, GameSceneDirector& director)
    : game_(std::move(game)), director_(director) {}

void MenuPresenter::BindToScreen(MenuScreen* screen) {
    MenuOptionsView* options = screen->menuOptionsView;
    // A game that has ended can still be left, but no longer abandoned.
    options->SetUp(/*canAbandonGame=*/!game_->dependencies().gameStateController.hasGameEnded());

    input_.AddTo(screen);
    Observable<Unit>::Merge({options->resumeButton->tapped(), screen->tappedOutside(), screen->backKeyTapped()})
        .Subscribe(input_, [this] { Resume(); });
    options->mainMenuButton->tapped().Subscribe(input_, [this] { ExitGame(); });
    // The input is not cleared here, so the menu still responds if the player declines the
    // confirmation.
    options->abandonGameButton->tapped().Subscribe(input_, [this] {
        // A new window shape builds the menu anew under the confirmation, so the answer needs nothing of this one.
        director_.AbandonGameInteraction([game = game_, &director = director_] { AbandonGame(*game, director); });
    });
}

void MenuPresenter::Resume() {
    input_.Clear();
    director_.CloseMenuInteraction();
}

void MenuPresenter::ExitGame() {
    input_.Clear();
    if (const auto* localGame = dynamic_cast<LocalGame*>(game_.get())) {
        localGame->mechanism().ReloadGame();
    } else {
        // A game of neither kind makes this reference cast throw std::bad_cast.
        dynamic_cast<OnlineGame&>(*game_).mechanism().ReloadGame();
    }
    director_.GoToMainMenuInteraction(MainMenuLocation::Default);
}

void MenuPresenter::AbandonGame(Game& game, GameSceneDirector& director) {
    if (const auto* localGame = dynamic_cast<LocalGame*>(&game)) {
        localGame->mechanism().AbandonGame();
    } else {
        // The subscription belongs to the active scene, since this static method has no presenter
        // to hold it. The way to the main menu does not wait for the result.
        dynamic_cast<OnlineGame&>(game).mechanism().AbandonGame().Subscribe(Objects::activeSceneDisposeBag());
    }
    director.GoToMainMenuInteraction(MainMenuLocation::Default);
}
