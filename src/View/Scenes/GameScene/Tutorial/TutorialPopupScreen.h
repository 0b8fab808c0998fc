#pragma once

#include "View/Scenes/GameScene/Tutorial/TutorialStepInfo.h"

class ActionButton;

/// One step of the tutorial, with an arrow at what it explains. It leaves the board undimmed, but takes its taps.
class TutorialPopupScreen : public UIScreen {
public:
    void SetUp(const std::string& title, const std::string& description, TutorialStep step);

    Observable<Unit> tappedButton() const;

    UIElement* contentContainer = nullptr;
    Image* arrowImage = nullptr;
    Label* titleText = nullptr;
    Label* descriptionText = nullptr;
    ActionButton* button = nullptr;

private:
    void AssembleView() override;
    void PointArrow(const TutorialPopupData& data);
    void UpdateLayout(ReferencePoint popupPosition);
};
