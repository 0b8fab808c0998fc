/*
 * Gives a choice button the look of a tab, with one background and title colour when selected and
 * another pair otherwise. SetUp sets the text and the first state, and later changes come through
 * SetSelectionState, which calls UpdateLook.
 */
#include "View/Scenes/MainMenuScene/Controls/MainMenuTabButton.h"

#include "Bundle/Images/MainMenu.h"

void MainMenuTabButton::Initialize() {
    // Must come first, as the title is laid over the background made there.
    ChoiceButton::Initialize();
    CreateTitle(ThemeTextAttributes::MainMenu::mainMenuTabButtonTitle, TextAlignment::Midline);
}

void MainMenuTabButton::SetUp(std::string title, bool isSelected) {
    titleText->text = std::move(title);
    SetSelectionState(isSelected ? State::Selected : State::Normal);
}

void MainMenuTabButton::UpdateLook(State state) {
    if (state == State::Selected) {
        SetPicture(backgroundImage, BundleAssets::Image::MainMenu::selectedMainMenuTabButtonBackground);
        titleText->color = ThemeColor::burgundy;
    } else {
        SetPicture(backgroundImage, BundleAssets::Image::MainMenu::unSelectedMainMenuTabButtonBackground);
        titleText->color = ThemeColor::MainMenu::unSelectedTabButtonTitleColor;
    }
}
