#pragma once

#include "Controllers/EngineNames.h"

class AchievementsScreen;
class MainMenuSceneDirector;

/// Shows the achievements as they are when the screen opens.
class AchievementsPresenter {
public:
    AchievementsPresenter(MainMenuSceneDirector& director, const UserStateController& user)
        : director_(director), user_(user) {}

    void BindToScreen(AchievementsScreen* screen);

private:
    MainMenuSceneDirector& director_;
    const UserStateController& user_;
};
