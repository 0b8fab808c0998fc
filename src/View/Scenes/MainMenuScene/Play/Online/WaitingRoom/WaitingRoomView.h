#pragma once

#include "View/Scenes/MainMenuScene/Play/Online/LobbyRowUIData.h"
#include "View/Scenes/MainMenuScene/Play/PlaySubTabView.h"

class BasicButton;
class ScoringCardsPickerView;
class TooltipView;
class WaitingRoomPlayerView;

/// One of the user's games before its start: who is there, its clock and key, and the host's Scoring Cards.
class WaitingRoomView : public PlaySubTabView {
public:
    void Initialize() override;
    void SetUp(const LobbyRowUIData& gameData);

    /// The note hides itself after a moment.
    void SetCopiedNoteVisible(bool isVisible);

    /// The note that the key was copied.
    void ShowSameChoicesIn(PlaySubTabView& newView) const override;

    const LobbyRowUIData& gameData() const { return gameData_; }

    MainMenuButton* backButton = nullptr;
    MainMenuButton* leaveButton = nullptr;
    MainMenuButton* startButton = nullptr;
    BasicButton* copyKeyButton = nullptr;
    ScoringCardsPickerView* scoringCardsPickerView = nullptr;

private:
    /// An icon with a value below it.
    struct Detail {
        void Show(std::string_view value) const;

        Image* icon = nullptr;
        Label* text = nullptr;
        float gap = 0;
    };

    /// Returns its caption.
    Label* CreateBackButton();
    Detail CreateDetail(const std::string& name, const BundleImage& icon, Vec2 iconSize, float gap);
    void CreateDetails(AnyNode below);
    void CreatePlayers();

    void ShowPlayers();
    void UpdateButtons();
    void UpdateExplanationText();

    LobbyRowUIData gameData_;
    Detail seats_;
    Detail time_;
    Detail key_;
    UIElement* playersContainer_ = nullptr;
    std::vector<WaitingRoomPlayerView*> playersViews_;
    Label* explanationText_ = nullptr;
    TooltipView* copiedNoteView_ = nullptr;
    Subscription noteAutohide_;
};
