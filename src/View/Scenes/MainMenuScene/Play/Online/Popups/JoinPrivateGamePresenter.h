#pragma once

#include "Controllers/EngineNames.h"

class JoinPrivateGameScreen;
class MainMenuSceneDirector;

/// Finds and joins the game with the typed key, and leads into its waiting room.
class JoinPrivateGamePresenter {
public:
    JoinPrivateGamePresenter(MainMenuSceneDirector& director, OnlineLobby& lobby)
        : director_(director), lobby_(lobby) {}

    void BindToScreen(JoinPrivateGameScreen* screen);

private:
    MainMenuSceneDirector& director_;
    OnlineLobby& lobby_;
};
