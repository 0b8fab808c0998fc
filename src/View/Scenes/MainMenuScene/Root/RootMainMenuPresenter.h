#pragma once

#include "View/Scenes/MainMenuScene/Root/MainMenuRootOption.h"
#include "View/UICalculators/PaintingData.h"

#include <memory>

class AppDependencies;
class GameDependencies;
class MainMenuSceneDirector;
class RootMainMenuScreen;

/// Fills the root menu, lists Resume only while there is a game to resume, and keeps the sandbox painting on the easel.
class RootMainMenuPresenter {
public:
    RootMainMenuPresenter(MainMenuSceneDirector& director, AppDependencies& app) : director_(director), app_(app) {}

    void BindToScreen(RootMainMenuScreen* screen);

    /// Does nothing while a tab is open: closing it catches up.
    void UpdateResumeButton();

    /// Shows the sandbox painting as the settings now hold it.
    void UpdatePainting();

private:
    void HandleInput();
    void OptionSelected(MainMenuRootOption option);
    PaintingData LoadSandboxPainting();

    MainMenuSceneDirector& director_;
    AppDependencies& app_;
    RootMainMenuScreen* screen_ = nullptr;

    /// Owns the cards that the easel shows.
    std::shared_ptr<GameDependencies> sandboxGame_;
};
