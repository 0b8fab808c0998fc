/*
 * Draws one segment of a row, with a picture chosen by both its place in the row and its selection
 * state. SetUp leaves it unselected, so the owner marks the chosen segment afterwards.
 */
#include "View/Scenes/MainMenuScene/Controls/MiscButton.h"

#include "Bundle/Images/MainMenu.h"

void MiscButton::Initialize() {
    ChoiceButton::Initialize();
    CreateTitle(ThemeTextAttributes::MainMenu::miscButtonText, TextAlignment::Center);
}

void MiscButton::SetUp(std::string title, ButtonPosition buttonPosition) {
    titleText->text = std::move(title);
    // Must be stored before SetSelectionState, whose UpdateLook picks the picture by it.
    buttonPosition_ = buttonPosition;
    backgroundImage->type = buttonPosition == ButtonPosition::Center ? ImageType::Sliced : ImageType::Stretched;
    SetSelectionState(State::Normal);
}

void MiscButton::UpdateLook(State state) {
    SetPicture(backgroundImage,
               BundleAssets::Image::MainMenu::BundleImageForButtonPositionAndSelectionState(buttonPosition_, state));
    titleText->color = state == State::Selected ? ThemeColor::MainMenu::selectedMiscButtonText : ThemeColor::burgundy;
}
