/*
 * Builds a button whose background picture fills the view and takes the taps, and leaves its look
 * to the subclass. SetSelectionState stores the state, then passes it to UpdateLook.
 */
#include "View/Scenes/MainMenuScene/Controls/ChoiceButton.h"

void ChoiceButton::Initialize() {
    UIView::Initialize();
    backgroundImage = UIObject::CreateImage(this, "Background");
    button = backgroundImage->node().AddComponent<BasicButton>();
    AnchorToStretchInParent(backgroundImage);
}

void ChoiceButton::SetSelectionState(State state) {
    selectionState_ = state;
    UpdateLook(state);
}

void ChoiceButton::CreateTitle(const TextAttributes& style, TextAlignment alignment) {
    titleText = UIObject::CreateLabel(this, "TitleText", style, Color::white, alignment);
    // The title lies over the background, so it must let taps through to the button there.
    titleText->isHitTarget = false;
    FitOnOneLine(titleText, 12);
    AnchorToStretchInParent(titleText, {8, 0});
}
