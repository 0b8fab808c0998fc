#pragma once

class AppDependencies;
class GamesPreviewScreen;
class MainMenuSceneDirector;
enum class GamesPreviewType;

/// Lists the past games as they are when the screen opens.
class GamesPreviewPresenter {
public:
    GamesPreviewPresenter(MainMenuSceneDirector& director, const AppDependencies& app, GamesPreviewType type)
        : director_(director), app_(app), type_(type) {}

    void BindToScreen(GamesPreviewScreen* screen);

private:
    MainMenuSceneDirector& director_;
    const AppDependencies& app_;
    GamesPreviewType type_;
};
