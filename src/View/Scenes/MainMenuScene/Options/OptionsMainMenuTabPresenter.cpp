/*
 * Connects the options tab to the settings store, the audio player, the display and the director.
 * Each bind method first shows the current value and then subscribes to changes. Volumes and
 * auto-end turn are handled here, while a new language, resolution or full-screen state is passed
 * to the director to carry out. The subscriptions live in the view's bag and many of them use this
 * presenter, so it must last as long as they do.
 */
#include "View/Scenes/MainMenuScene/Options/OptionsMainMenuTabPresenter.h"

#include "BuildSettings.h"
#include "Controllers/Store/VarnelSettingsStore.h"
#include "KorvelUtilities/BGEngine/Controllers/Audio/AudioPlayer.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/FileLink.h"
#include "Platform/Core/Resources.h"
#include "Platform/Core/Services/IDisplay.h"
#include "View/Scenes/MainMenuScene/Controls/CheckboxItemView.h"
#include "View/Scenes/MainMenuScene/Controls/MainMenuButton.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/OpenLinkOnTap.h"
#include "View/Scenes/MainMenuScene/Options/OptionsMainMenuTabView.h"
#include "View/Scenes/MainMenuScene/Options/OptionsSliderItem.h"
#include "View/Scenes/MainMenuScene/Options/SocialInfoView.h"

namespace {

using KorvelUtilities::BGEngine::AudioPlayer;

/// A volume is heard at once, but stored only when its slider has been still for this long.
constexpr double secondsUntilSaved = 0.25;

const IDisplay& display() {
    return Engine::Current().services().display;
}

// Works for any option type with a `name` member, and keeps the order of the options.
template <class Named>
std::vector<std::string> NamesOf(const std::vector<Named>& options) {
    std::vector<std::string> names(options.size());
    std::ranges::transform(options, names.begin(), &Named::name);
    return names;
}

// Falls back to the rulebook in the app's own resource folder when the build settings give no
// link.
std::string rulebookLink() {
    return BuildSettings::rulebookLink.empty()
               ? FileLink(Engine::Current().resources().folder() + "/Rulebook/index.html")
               : std::string(BuildSettings::rulebookLink);
}

} // namespace

OptionsMainMenuTabPresenter::OptionsMainMenuTabPresenter(MainMenuSceneDirector& director,
                                                         VarnelSettingsStore& settingsStore)
    : director_(director), settingsStore_(settingsStore) {}

// `view_` must be set first, since the bind methods take no view and read it from there. Binding
// the same view twice would double its subscriptions, and an auto-end turn tap would then undo
// itself.
void OptionsMainMenuTabPresenter::BindToView(OptionsMainMenuTabView* view) {
    view_ = view;
    BindVolumes();
    BindLanguage();
    BindScreen();
    BindAutoEndTurn();
    BindLinks();
}

void OptionsMainMenuTabPresenter::BindVolumes() {
    // The stored value is set before anything subscribes to the slider, so showing it is not taken
    // for a change by the user.
    view_->musicSliderItem->SetUp(settingsStore_.musicVolume(), /*playSoundWhileSliding=*/false);
    // `Do` stands before `Throttle`, so the player gets each value of a drag, while the store gets
    // the one that it comes to rest on. With the two swapped, the volume would lag behind the
    // finger.
    view_->musicSliderItem->sliderValueChanged()
        .Do(&AudioPlayer::SetMusicVolumeSetting)
        .Throttle(secondsUntilSaved)
        .Subscribe(view_->disposables, [this](float volume) { settingsStore_.SaveMusicVolume(volume); });

    // Only this slider clicks as it moves, which lets the user judge the effects volume by ear.
    view_->sfxSliderItem->SetUp(settingsStore_.soundEffectsVolume(), /*playSoundWhileSliding=*/true);
    view_->sfxSliderItem->sliderValueChanged()
        .Do(&AudioPlayer::SetEffectsVolumeSetting)
        .Throttle(secondsUntilSaved)
        .Subscribe(view_->disposables, [this](float volume) { settingsStore_.SaveSoundEffectsVolume(volume); });
}

void OptionsMainMenuTabPresenter::BindLanguage() {
    DropdownPickerView* picker = view_->languagePickerView;
    // The picker deals in display names, while the store keeps language codes. The code is turned
    // into a name here, and the name back into a language on a tap.
    picker->SetOptions(NamesOf(VarnelSettings::SupportedLanguages()),
                       VarnelSettings::GetNameFromLanguageCode(settingsStore_.language()));
    ToggleOnTap(picker, /*other=*/view_->resolutionPickerView);

    picker->itemTapped().Subscribe(view_->disposables, [this, picker](const std::string& name) {
        const LanguageData language = VarnelSettings::GetLanguageFromName(name);
        // Stored before the director acts, so that whatever reads the store during the change
        // finds the new language.
        settingsStore_.SaveLanguage(language.code);
        // The list's scroll offset goes along with the request, and the picker is to be closed
        // afterwards.
        director_.ChangeLanguage(language, /*shouldOpenLanguagePicker=*/false, picker->contentOffset());
    });
}

void OptionsMainMenuTabPresenter::BindScreen() {
    DropdownPickerView* picker = view_->resolutionPickerView;
    // In full screen it shows the size that the window takes when it leaves.
    picker->SetOptions(NamesOf(VarnelSettings::CalculateSupportedResolutions()),
                       ResolutionData::NameForResolution(display().resolution()));
    ToggleOnTap(picker, /*other=*/view_->languagePickerView);

    // A new size keeps the present full-screen state, just as the checkbox below keeps the present
    // size. Both are read at the tap, not at binding, because they may have changed in between.
    picker->itemTapped().Subscribe(view_->disposables, [this, picker](const std::string& name) {
        director_.ChangeScreenResolution(VarnelSettings::GetResolutionFromName(name), display().isFullScreen(),
                                         /*shouldOpenResolutionPicker=*/false, picker->contentOffset());
    });

    // The checkbox mirrors the display itself and not a stored setting.
    view_->fullScreenCheckboxView->SetCheckboxImage(display().isFullScreen());
    view_->fullScreenCheckboxView->checkmarkButtonTapped().Subscribe(view_->disposables, [this, picker] {
        // Unlike a pick from the list, this leaves the resolution picker as it was: its open state
        // and scroll offset are handed on.
        director_.ChangeScreenResolution(display().resolution(), !display().isFullScreen(),
                                         picker->isDropdownPickerOpen(), picker->contentOffset());
    });
}

// Called once for each picker with the roles swapped, so that opening one list closes the other
// and the two never lie over each other after a tap.
void OptionsMainMenuTabPresenter::ToggleOnTap(DropdownPickerView* picker, DropdownPickerView* other) {
    picker->selectedItemTapped().Subscribe(view_->disposables, [picker, other] {
        picker->ToggleDropdownPicker();
        other->SetDropdownPickerOpened(false);
    });
}

void OptionsMainMenuTabPresenter::BindAutoEndTurn() {
    MainMenuCheckboxView* checkbox = view_->autoEndTurnCheckboxView->checkboxView;
    checkbox->SetChecked(settingsStore_.autoEndTurn());
    checkbox->tapped().Subscribe(view_->disposables, [this, checkbox] {
        // The box is flipped first and then read back for the store. In the other order the old
        // value would be saved.
        checkbox->SetChecked(!checkbox->isChecked());
        settingsStore_.SaveAutoEndTurn(checkbox->isChecked());
    });
}

void OptionsMainMenuTabPresenter::BindLinks() {
    DisposeBag& owner = view_->disposables;
    // `rulebookLink` returns a temporary string, which is fine here because `OpenLinkOnTap` makes
    // its own copy for the subscription.
    OpenLinkOnTap(owner, view_->readRulebookButton->button, rulebookLink());
    OpenLinkOnTap(owner, view_->socialInfoView->discordButton, BuildSettings::discordLink);
    OpenLinkOnTap(owner, view_->socialInfoView->twitterButton, BuildSettings::twitterLink);
    OpenLinkOnTap(owner, view_->socialInfoView->instagramButton, BuildSettings::instagramLink);
    OpenLinkOnTap(owner, view_->socialInfoView->facebookButton, BuildSettings::facebookLink);
}
