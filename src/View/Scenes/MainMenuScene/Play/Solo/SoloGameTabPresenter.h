#pragma once

#include "View/Scenes/MainMenuScene/Play/SetUpChoices.h"

class AppDependencies;
class MainMenuSceneDirector;
class SoloGameTabView;

/// Starts a solo game, which takes the place of any stored local game.
class SoloGameTabPresenter {
public:
    SoloGameTabPresenter(MainMenuSceneDirector& director, AppDependencies& app) : director_(director), app_(app) {}

    void BindToView(SoloGameTabView* view);

private:
    SetUpChoices Player() const;

    MainMenuSceneDirector& director_;
    AppDependencies& app_;
};
