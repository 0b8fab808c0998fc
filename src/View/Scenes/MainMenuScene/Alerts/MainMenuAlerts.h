#pragma once

#include "View/UIKit.h"

class AppDependencies;
class MainMenuSceneDirector;

/// Tells the player, while the menu is up, what the server and the other players have done: an outdated app, a sign-in
/// elsewhere, a game that has started, a turn that has come. It also asks for a store review when one is due.
class MainMenuAlerts {
public:
    /// Watches until the menu is left or rebuilt.
    MainMenuAlerts(MainMenuSceneDirector& director, AppDependencies& app);

private:
    void OpenAppUpdateRequiredAlertWhenNeeded();
    void OpenAnotherDeviceActiveAlertWhenNeeded();
    void OpenRateAppPromptIfNeeded();
    void StartGameOrDisplayNotificationWhenGameStarts();
    void DisplayNotificationsWhenItsYourTurnInOtherGames();

    void CloseScreensAboveRoot();
    Observable<std::string> StartsOfActiveGames() const;

    MainMenuSceneDirector& director_;
    AppDependencies& app_;
    DisposeBag watching_;
};
