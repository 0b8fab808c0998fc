#pragma once

#include "Controllers/EngineNames.h"
#include "View/UIKit.h"

class GameSceneDirector;
class MenuScreen;

/// Resumes, leaves or abandons the game: whichever the player asks for first.
class MenuPresenter {
public:
    MenuPresenter(std::shared_ptr<Game> game, GameSceneDirector& director);

    void BindToScreen(MenuScreen* screen);

private:
    void Resume();
    void ExitGame();
    static void AbandonGame(Game& game, GameSceneDirector& director);

    std::shared_ptr<Game> game_;
    GameSceneDirector& director_;

    /// Cleared by the first input that closes the menu.
    DisposeBag input_;
};
