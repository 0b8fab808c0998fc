#pragma once

#include "Controllers/EngineNames.h"

class CreateOnlineGameScreen;
class MainMenuSceneDirector;

/// Creates the game that the form describes, and leads into its waiting room.
class CreateOnlineGamePresenter {
public:
    CreateOnlineGamePresenter(MainMenuSceneDirector& director, OnlineLobby& lobby)
        : director_(director), lobby_(lobby) {}

    void BindToScreen(CreateOnlineGameScreen* screen);

private:
    MainMenuSceneDirector& director_;
    OnlineLobby& lobby_;
};
