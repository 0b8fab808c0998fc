#pragma once

#include "Platform/Core/DisposeBag.h"

class AppDependencies;
class MainMenuSceneDirector;
class ResumeMainMenuTabView;

/// Keeps the Resume tab in step with the games, their clocks and their players' names, and opens the selected one.
class ResumeMainMenuTabPresenter {
public:
    ResumeMainMenuTabPresenter(MainMenuSceneDirector& director, AppDependencies& app)
        : director_(director), app_(app) {}

    void BindToView(ResumeMainMenuTabView* view);

private:
    void Refresh();
    void UpdateOnlineGamesActivePlayer();
    void UpdateUsernames();
    void FetchUsernames();
    void ResumeSelectedGame();

    MainMenuSceneDirector& director_;
    AppDependencies& app_;
    ResumeMainMenuTabView* view_ = nullptr;

    /// Runs only while there is an online game.
    Platform::Subscription timerSubscription_;
};
