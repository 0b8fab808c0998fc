#pragma once

#include "View/Scenes/MainMenuScene/Root/RootMainMenuTabView.h"

class AccountContentView;
class MainMenuTabButton;
class StatsContentView;

enum class ProfileTab { Stats, Account };

/// The user's statistics and account, as two sub-tabs. Until the server has answered, a notice stands in for both: that
/// the server is busy, when it said so, or else that the app is offline.
class ProfileMainMenuTabView : public RootMainMenuTabView {
public:
    void Initialize() override;

    /// Also returns to the statistics.
    void SetUp(bool isUserInitialized, bool isServerBusy);

    void ShowSameSubTabIn(RootMainMenuTabView& newTab) const override;

    StatsContentView* statsContentView = nullptr;
    AccountContentView* accountContentView = nullptr;

private:
    void CreateTabButtons(AnyNode panel);
    void TabTapped(ProfileTab tab);
    void SelectTab(ProfileTab tab);

    std::map<ProfileTab, MainMenuTabButton*> tabButtons_;
    Label* noInternetConnectionText_ = nullptr;
    bool isUserInitialized_ = false;
};
