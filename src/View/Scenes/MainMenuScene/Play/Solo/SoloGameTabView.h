#pragma once

#include "View/Scenes/MainMenuScene/Controls/MainMenuButton.h"
#include "View/Scenes/MainMenuScene/Play/PlaySubTabView.h"
#include "View/Scenes/MainMenuScene/Play/Seats/EditablePlayerNameView.h"

/// The set-up of a game against the rules' own rival: one name, and the button that starts it.
class SoloGameTabView : public PlaySubTabView {
public:
    void Initialize() override {
        PlaySubTabView::Initialize();
        playerNameView = UIObject::Create<EditablePlayerNameView>(this, {}, EditablePlayerNameView::defaultSize);
        AnchorTo(playerNameView, ReferencePoint::Top, {0, -20});
        startGameButton = CreateActionButton("Start", Texts::UI::MainMenu::startGame);
    }

    Observable<Unit> startLocalGameTapped() const { return startGameButton->tapped(); }

    EditablePlayerNameView* playerNameView = nullptr;
    MainMenuButton* startGameButton = nullptr;
};
