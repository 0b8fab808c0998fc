#pragma once

#include "View/Scenes/MainMenuScene/Play/GameSetUpView.h"

/// The tutorial's set-up, in which only the names can be changed.
class TutorialGameTabView : public GameSetUpView {
public:
    void Initialize() override {
        GameSetUpView::Initialize();
        addRemovePlayerView->EnableButtons(false);
        for (HumanAIPickerView* picker : humanAIPickerViews) {
            picker->EnableArrows(false);
        }
        scoringCardsPickerView->EnableSelection(false);
    }
};
