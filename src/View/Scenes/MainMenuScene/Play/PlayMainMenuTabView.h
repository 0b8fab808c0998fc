#pragma once

#include "Controllers/EngineNames.h"
#include "KorvelUtilities/BGEngine/Model/GameType.h"
#include "KorvelUtilities/Base/Collections/OrderedMap.h"
#include "View/Scenes/MainMenuScene/Root/RootMainMenuTabView.h"

class MainMenuTabButton;
class OnlineGameTabView;

/// Where a game is chosen and set up: a row of sub-tabs, one for each kind of game, of which one is shown.
class PlayMainMenuTabView : public RootMainMenuTabView {
public:
    /// From the bottom of a sub-tab to the bottom of its main button, which hangs below the panel.
    static float actionButtonVerticalOffset();

    void Initialize() override;

    /// Throws for a kind of game that is not listed.
    void SwitchTab(GameType gameType);
    GameType currentlySelectedTab() const;

    void ShowSameSubTabIn(RootMainMenuTabView& newTab) const override;
    bool showsChoicesOfItsOwn() const override;

    /// Also for the sub-tab that is selected already.
    Observable<GameType> tabTapped() const { return tabTapped_; }

    /// Builds a sub-tab's content in the panel, with its presenter bound.
    UIElement* CreateContentView(GameType gameType);

    OnlineGameTabView& onlineTab() const;

    std::map<GameType, UIElement*> contentViewsByType;

private:
    MainMenuTabButton* CreateTabButton(AnyNode parent, GameType gameType);

    UIElement* contentContainer_ = nullptr;
    KorvelUtilities::Base::OrderedMap<GameType, MainMenuTabButton*> tabButtons_;
    Subject<GameType> tabTapped_;
};
