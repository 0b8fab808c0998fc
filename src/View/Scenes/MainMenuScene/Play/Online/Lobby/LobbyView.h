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

    /// In place of the lists, while the server has no room for this device yet.
    void ShowServerBusy(bool isBusy);

    MainMenuButton* createNewButton = nullptr;
    MainMenuButton* joinPrivateButton = nullptr;
    MainMenuButton* refreshButton = nullptr;

private:
    void CreateTitle();
    void CreateScrollView();
    void CreateButtons();
    void CreateServerBusyText();
    UIElement* CreateList(std::string name, const std::vector<LobbyRowUIData>& games);

    KVScrollRect* gamesScrollRect_ = nullptr;
    UIElement* gamesContent_ = nullptr;
    Label* serverBusyText_ = nullptr;
    Subject<LobbyRowUIData> rowTapped_;
};
