#pragma once

#include "Controllers/EngineNames.h"
#include "Platform/Text/TextInput.h"
#include "View/UIKit.h"

class AppDependencies;
class MainMenuButton;
class MainMenuSceneDirector;
class ProfileMainMenuTabView;

/// Keeps the Profile tab in step with the user's state, and carries out what its buttons ask for.
class ProfileMainMenuTabPresenter {
public:
    ProfileMainMenuTabPresenter(MainMenuSceneDirector& director, AppDependencies& app);

    void BindToView(ProfileMainMenuTabView* view);

private:
    void Display();
    void UpdateAccount();
    void UpdateOverallStats();
    void UpdateBestAndRecentGame();

    void HandleStatsViewInput();
    void HandleSignedOutViewInput();
    void HandleSignedInViewInput();
    void OnTapped(const MainMenuButton* button, std::function<void()> action);

    /// Answers the names that the user settles on, which may be empty.
    Observable<std::string> HandleUsernameInput(TextInput& input);
    void ChangeUsername(TextInput& input, const std::string& name);
    void RestoreUsername(TextInput& input) const;

    MainMenuSceneDirector& director_;
    AppDependencies& app_;
    const UserStateController& user_;
    ProfileMainMenuTabView* view_ = nullptr;
};
