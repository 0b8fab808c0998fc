#pragma once

#include "Controllers/EngineNames.h"
#include "KorvelUtilities/BGEngine/Model/GameType.h"
#include "KorvelUtilities/Base/Collections/OrderedMap.h"
#include "View/Scenes/MainMenuScene/Root/RootMainMenuTabView.h"

class LocalGameTabView;
class MainMenuTabButton;
class OnlineGameTabView;
class PlaySubTabView;

/// Where a game is chosen and set up: a row of sub-tabs, one for each kind of game, of which one is shown.
class PlayMainMenuTabView : public RootMainMenuTabView {
public:
    /// From the bottom of a sub-tab to the bottom of its main button, which hangs below the panel.
    static float actionButtonVerticalOffset();

    /// The one of the menu that is shown now.
    static PlayMainMenuTabView& InMenu();

    void Initialize() override;

    /// Throws for a kind of game that is not listed.
    void SwitchTab(GameType gameType);
    GameType currentlySelectedTab() const;

    /// With the choices made in each sub-tab, and a sub-tab that was built in the place of the selected one.
    void ShowSameSubTabIn(RootMainMenuTabView& newTab) const override;

    /// Also for the sub-tab that is selected already.
    Observable<GameType> tabTapped() const { return tabTapped_; }

    /// Builds a sub-tab's content in the panel, with its presenter bound. One of a kind that is not listed, the solo
    /// set-up, is shown only by whoever builds it.
    UIElement* CreateContentView(GameType gameType);

    LocalGameTabView& localTab() const;
    OnlineGameTabView& onlineTab() const;

    std::map<GameType, UIElement*> contentViewsByType;

private:
    MainMenuTabButton* CreateTabButton(AnyNode parent, GameType gameType);
    PlaySubTabView* CreateSubTabView(GameType gameType);

    UIElement* contentContainer_ = nullptr;
    /// Those of `contentViewsByType`, and any built of a kind that is not listed, in the order in which they were
    /// built.
    std::vector<std::pair<GameType, PlaySubTabView*>> builtContentViews_;
    KorvelUtilities::Base::OrderedMap<GameType, MainMenuTabButton*> tabButtons_;
    Subject<GameType> tabTapped_;
};
