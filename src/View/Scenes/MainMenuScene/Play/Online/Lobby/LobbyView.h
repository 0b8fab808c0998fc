#pragma once

#include "View/Scenes/MainMenuScene/Play/Online/LobbyRowUIData.h"
#include "View/Scenes/MainMenuScene/Play/PlaySubTabView.h"

/// The list of waiting games, the user's own first, and the buttons that lead to more.
class LobbyView : public PlaySubTabView {
public:
    void Initialize() override;

    /// Builds every row anew, and scrolls back to the top.
    void Refresh(const std::vector<LobbyRowUIData>& joinedGames, const std::vector<LobbyRowUIData>& openGames);

    Observable<LobbyRowUIData> rowTapped() const { return rowTapped_; }

    MainMenuButton* createNewButton = nullptr;
    MainMenuButton* joinPrivateButton = nullptr;
    MainMenuButton* refreshButton = nullptr;

private:
    void CreateTitle();
    void CreateScrollView();
    void CreateButtons();
    UIElement* CreateList(std::string name, const std::vector<LobbyRowUIData>& games);

    KVScrollRect* gamesScrollRect_ = nullptr;
    UIElement* gamesContent_ = nullptr;
    Subject<LobbyRowUIData> rowTapped_;
};
