/*
 * Keeps references to the director and the store, so both must outlive the presenter. The bind
 * methods work on `view_`, which is null until `BindToView` sets it.
 */
#pragma once

class DropdownPickerView;
class MainMenuSceneDirector;
class OptionsMainMenuTabView;
class VarnelSettingsStore;

/// Shows the settings, and applies and stores each change.
class OptionsMainMenuTabPresenter {
public:
    OptionsMainMenuTabPresenter(MainMenuSceneDirector& director, VarnelSettingsStore& settingsStore);

    // Call it once for each view, after the view has been initialized.
    void BindToView(OptionsMainMenuTabView* view);

private:
    void BindVolumes();
    void BindLanguage();
    void BindScreen();
    void ToggleOnTap(DropdownPickerView* picker, DropdownPickerView* other);
    void BindAutoEndTurn();
    void BindLinks();

    MainMenuSceneDirector& director_;
    VarnelSettingsStore& settingsStore_;
    OptionsMainMenuTabView* view_ = nullptr;
};
