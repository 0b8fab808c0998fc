#pragma once

class AppDependencies;
class PlayMainMenuTabView;

/// Switches the Play tab's sub-tabs. A newcomer is shown the tutorial first.
class PlayMainMenuTabPresenter {
public:
    explicit PlayMainMenuTabPresenter(AppDependencies& app) : app_(app) {}

    void BindToView(PlayMainMenuTabView* view);

private:
    AppDependencies& app_;
};
