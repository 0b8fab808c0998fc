#pragma once

#include "View/Scenes/MainMenuScene/Play/SetUpChoices.h"

class AppDependencies;
class MainMenuSceneDirector;
class TutorialGameTabView;

/// Starts the tutorial: the user against an easy computer player, with fixed Scoring Cards. A stored local game stays.
class TutorialGameTabPresenter {
public:
    TutorialGameTabPresenter(MainMenuSceneDirector& director, AppDependencies& app) : director_(director), app_(app) {}

    void BindToView(TutorialGameTabView* view);

private:
    SetUpChoices Seats() const;

    MainMenuSceneDirector& director_;
    AppDependencies& app_;
};
