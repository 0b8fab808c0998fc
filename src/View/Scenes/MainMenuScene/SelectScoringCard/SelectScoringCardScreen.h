#pragma once

#include "View/Scenes/MainMenuScene/MainMenuPopupScreen.h"
#include "View/Scenes/MainMenuScene/SelectScoringCard/ScoringCardsContentView.h"

class ActionButton;
class BackgroundButton;

/// The popup in which the Scoring Card of one slot is picked.
class SelectScoringCardScreen : public MainMenuPopupScreen {
public:
    /// The close button, and anywhere beside the panel.
    Observable<Unit> closeTapped() const;

    ScoringCardsContentView* scoringCardsContentView = nullptr;
    ActionButton* xButton = nullptr;

private:
    void AssembleView() override;
    void CreatePanel();

    BackgroundButton* backgroundButton_ = nullptr;
};
