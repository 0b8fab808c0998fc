#pragma once

class AppDependencies;
class MainMenuSceneDirector;
class TutorialGameTabView;

/// Starts the tutorial: the user against an easy computer player, with fixed Scoring Cards. A stored local game stays.
class TutorialGameTabPresenter {
public:
    TutorialGameTabPresenter(MainMenuSceneDirector& director, AppDependencies& app) : director_(director), app_(app) {}

    void BindToView(TutorialGameTabView* view);

private:
    MainMenuSceneDirector& director_;
    AppDependencies& app_;
};
