/*
 * Declares the form for a new online game, whose state is three plain values next to the controls
 * that show them. The state can be read as a request for the server or as Choices, which another
 * form can take over.
 */
#pragma once

#include "GameModel/Domain/GameConstants.h"
#include "View/Scenes/MainMenuScene/Play/Online/Popups/OnlinePopupScreen.h"

class AddRemovePlayerView;
class CheckboxItemView;
class MiscButton;

/// The form for a new online game: how many players, which clock, and whether it is private.
class CreateOnlineGameScreen : public OnlinePopupScreen {
public:
    // The defaults are what a fresh form shows: the fewest players, the first timer, and not
    // private.
    struct Choices {
        int playerCount = GameConstants::minNumberOfPlayers;
        std::size_t timerIndex = 0;
        bool isPrivate = false;
    };

    /// What the form says now.
    APIMatchmakingConfiguration configuration() const;
    Choices choices() const { return {playerCount_, timerIndex_, isPrivateGame_}; }
    // Needs the controls, so call it only after the view is assembled.
    void Choose(const Choices& choices);

private:
    void AssembleView() override;
    void CreatePlayerCount();
    UIElement* CreateTimerButtons();
    void CreatePrivateGameRow(AnyNode timerRow);

    void SelectPlayers(int count);
    void SelectTimer(std::size_t index);
    void SetIsPrivateGame(bool isPrivate);

    // Stays 0 until AssembleView applies the defaults.
    int playerCount_ = 0;
    std::size_t timerIndex_ = 0;
    bool isPrivateGame_ = false;

    AddRemovePlayerView* addRemovePlayerView_ = nullptr;
    std::vector<MiscButton*> timerButtons_;
    Label* gameExplanationText_ = nullptr;
    CheckboxItemView* privateGameCheckboxView_ = nullptr;
};
