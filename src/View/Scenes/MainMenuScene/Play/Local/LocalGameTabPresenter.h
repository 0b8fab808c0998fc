#pragma once

#include "View/Scenes/Components/ScoringCardPreview/ScoringCardPreview.h"
#include "View/Scenes/MainMenuScene/Play/SetUpChoices.h"

class AppDependencies;
class LocalGameTabView;
class MainMenuSceneDirector;

/// Offers the last local game's set-up again, lets it be changed, and starts the game. Nothing is saved before that.
class LocalGameTabPresenter {
public:
    LocalGameTabPresenter(MainMenuSceneDirector& director, AppDependencies& app) : director_(director), app_(app) {}

    void BindToView(LocalGameTabView* view);

    /// Opens the picker for that slot, whose pick takes its place.
    void ChooseScoringCard(int slot);

private:
    void Display();
    SetUpChoices LastGame() const;
    void HandleInput();
    void AddPlayer();
    /// Starts the game that the set-up shows now.
    std::function<void()> NewGame() const;

    MainMenuSceneDirector& director_;
    AppDependencies& app_;
    LocalGameTabView* view_ = nullptr;
};
