#pragma once

#include "View/Scenes/MainMenuScene/Controls/Dropdown/DropdownPickerView.h"
#include "View/Scenes/MainMenuScene/Root/RootMainMenuTabView.h"

class CheckboxItemView;
class MainMenuButton;
class OptionsSliderItem;
class SocialInfoView;

/// The app's settings, above the maker's links. Resolution and full screen are shown only on a desktop.
class OptionsMainMenuTabView : public RootMainMenuTabView {
public:
    void Initialize() override;

    /// Closes both.
    void ResetDropdownPickers();

    OptionsSliderItem* musicSliderItem = nullptr;
    OptionsSliderItem* sfxSliderItem = nullptr;
    DropdownPickerView* resolutionPickerView = nullptr;
    CheckboxItemView* fullScreenCheckboxView = nullptr;
    DropdownPickerView* languagePickerView = nullptr;
    CheckboxItemView* autoEndTurnCheckboxView = nullptr;
    MainMenuButton* readRulebookButton = nullptr;
    SocialInfoView* socialInfoView = nullptr;

private:
    void CreateSettings();
    void LayOutSettings();

    /// The desktop's six rows do not fit a wide screen as they are.
    void KeepSettingsAboveSocialInfo();

    UIElement* contentContainer_ = nullptr;
    Image* backgroundImage_ = nullptr;
};
