/*
 * Creates the main menu's windows, moves between the root menu's tabs, and rebuilds all of it when
 * the language, the resolution or the window's size changes. A rebuild notes the state of the old
 * screens, clears the windows, runs DisplayInitialScreen again and puts the state back on the new
 * screens. RebuildNow does this work: LayOutAgain calls it at once and also reopens the overlays,
 * while RebuildOptions waits for the next frame and restores only the Options tab. Pointers to
 * screens, tabs or windows must not be kept across a rebuild, so the code looks them up again
 * through rootScreen.
 */
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"

#include "Controllers/AppDependencies.h"
#include "GameModel/GameDependencies.h"
#include "KorvelUtilities/UIKit/UINavigation/ControlStates.h"
#include "KorvelUtilities/UIKit/UINavigation/Relayout.h"
#include "Platform/Core/Services/IDisplay.h"
#include "Texts/Texts.h"
#include "View/Scenes/MainMenuScene/Alerts/MainMenuAlerts.h"
#include "View/Scenes/MainMenuScene/Options/OptionsMainMenuTabView.h"
#include "View/Scenes/MainMenuScene/Root/RootMainMenuPresenter.h"
#include "View/Scenes/MainMenuScene/Root/RootMainMenuScreen.h"
#include "View/Scenes/MainMenuScene/Transitions/MainMenuScreensTransitioningDelegate.h"
#include "View/UIUtils/Objects.h"

using MainMenuScreens::rootScreen;

namespace {

// Looked up at each call, so after a rebuild it gives the new tab. Don't hold the reference over
// one.
OptionsMainMenuTabView& optionsTab() {
    return rootScreen()->Tab<OptionsMainMenuTabView>(MainMenuRootOption::Options);
}

void RestorePicker(DropdownPickerView& picker, bool isOpen, Vec2 contentOffset) {
    picker.SetDropdownPickerOpened(isOpen);
    picker.SetContentOffset(contentOffset);
}

/// Gives the new tab's picker the open state and the scroll of the old one.
std::function<void(OptionsMainMenuTabView&)> KeepPicker(DropdownPickerView* OptionsMainMenuTabView::*picker) {
    // The state is read here, while the old tab still exists. The returned function carries only
    // these values and the pointer to member, which fits the new tab just as well.
    const DropdownPickerView& old = *(optionsTab().*picker);
    return [picker, isOpen = old.isDropdownPickerOpen(), offset = old.contentOffset()](OptionsMainMenuTabView& tab) {
        RestorePicker(*(tab.*picker), isOpen, offset);
    };
}

} // namespace

MainMenuSceneDirector::MainMenuSceneDirector(UIVarnel& uiVarnel, AppDependencies& app)
    : gameStarter(*this, app), uiVarnel_(uiVarnel), app_(app) {}

void MainMenuSceneDirector::DisplayInitialScreen() {
    // Comes before the windows are created, so that they and their screens are built at the
    // preferred scale.
    VarnelSettings::ApplyToVarnel(uiVarnel_, VarnelSettings::preferredScaleFactor());
    CreateWindows();

    auto* root = Build<RootMainMenuScreen, RootMainMenuPresenter>(app_);
    flowWindow->navigationController->SetScreens({root});
    // Completed at once, so the menu starts in its resting position and doesn't move into it.
    root->RestoreOriginalPosition().Complete();

    Timer(0.5).Subscribe(root, [this] { app_.server.userInfoUpdater.FetchAllUsernamesInActiveAndCachedGames(); });
    CreateOwnedBy<MainMenuAlerts>(flowWindow, *this, app_);
}

void MainMenuSceneDirector::CreateWindows() {
    flowWindow = uiVarnel_.AddWindow("FlowWindow");
    popupWindow = uiVarnel_.AddWindow("PopupWindow");
    notificationWindow = uiVarnel_.AddWindow("NotificationWindow");

    const auto transitions = std::make_shared<MainMenuScreensTransitioningDelegate>();
    for (const auto& window : {flowWindow, popupWindow, notificationWindow}) {
        window->navigationController->SetTransitioningDelegate(transitions);
    }
    // These two windows start with a plain screen at the bottom of their stack, above which popups
    // and banners are pushed. The flow window gets the root menu in that place.
    for (const auto& window : {popupWindow, notificationWindow}) {
        window->navigationController->SetScreens({UIScreen::Create(window)});
    }
}

std::shared_ptr<GameDependencies> MainMenuSceneDirector::CreateMockGameDependencies() const {
    const VarnelSettingsStore& settings = app_.settingsStore;
    const PlayerId painter("p0");
    constexpr int paintingIndex = 0;

    auto game = GameDependencies::Create();
    GameStateController& state = game->gameStateController;
    state.UpdateGameState(
        SetupController::CreateGameState({painter}, settings.paintingCreatorScoringCards(), game->gameEntities,
                                         /*chooseRandomScoringCardIfNull=*/false, /*isTutorial=*/false));
    // An empty slot uses up a layer too, so the cards keep their places: slots holding A, nothing
    // and B set A on layer 0, null on layer 1 and B on layer 2.
    int layer = 0;
    for (const auto& cardId : settings.paintingCreatorArtCardsInSlots()) {
        const ArtCardEntity* card = cardId ? game->gameEntities->ArtCardForId(*cardId) : nullptr;
        state.SetCardForPaintingInProgress(card, paintingIndex, layer++, painter);
    }
    state.SetBackgroundIndexForPaintingInProgress(settings.paintingCreatorBackgroundIndex(), paintingIndex, painter);
    return game;
}

void MainMenuSceneDirector::PaintingCreatorActionPerformed() {
    rootScreen()->presenter->UpdatePainting();
}

void MainMenuSceneDirector::UpdateResumeButtonLater() {
    RootMainMenuScreen* root = rootScreen();
    // Subscribed on the root screen, since the callback uses that very pointer and must not
    // outlive it.
    Timer(2).Subscribe(root, [root] { root->presenter->UpdateResumeButton(); });
}

void MainMenuSceneDirector::RootOptionSelectedInteraction(MainMenuRootOption option) {
    if (option == MainMenuRootOption::Quit) {
        QuitAppWithConfirmationInteraction();
    } else {
        TransitionToTab(option);
    }
}

Sequence MainMenuSceneDirector::TransitionToTab(MainMenuRootOption tab) {
    // The pickers are reset whenever the tab is entered, also during a rebuild. That is why a
    // rebuild restores them only after this call.
    if (tab == MainMenuRootOption::Options) {
        optionsTab().ResetDropdownPickers();
    }
    RootMainMenuScreen* root = rootScreen();
    return Sequence(root->view)
        .Append(root->ShowTabs(/*moveIn=*/true, RootMainMenuScreen::tabSlideDuration))
        .Append(root->TransitionToTab(tab));
}

Sequence MainMenuSceneDirector::MoveBackFromTabsInteraction() {
    RootMainMenuScreen* root = rootScreen();
    root->DeselectAllOptions();
    // No value stands for no tab at all, which leaves just the root menu.
    return Sequence(root->view).Append(root->TransitionToTab(std::nullopt)).Join(root->RestoreOriginalPosition());
}

void MainMenuSceneDirector::ChangeLanguage(const LanguageData& newLanguage, bool shouldOpenLanguagePicker,
                                           Vec2 contentOffset) {
    // The texts are loaded before the rebuild, so the new screens are made with the new language.
    Texts::LoadTexts(newLanguage.code);
    RebuildOptions([=](OptionsMainMenuTabView& options) {
        RestorePicker(*options.languagePickerView, shouldOpenLanguagePicker, contentOffset);
    });
}

void MainMenuSceneDirector::ChangeScreenResolution(PixelSize newResolution, bool isFullScreen,
                                                   bool shouldOpenResolutionPicker, Vec2 contentOffset) {
    IDisplay& display = Engine::Current().services().display;
    display.SetResolution(newResolution);
    display.SetFullScreen(isFullScreen);
    // Stored before the rebuild is asked for, so the settings already hold the new size when the
    // screens are built again.
    app_.settingsStore.SaveScreen(newResolution, isFullScreen);
    RebuildOptions([=](OptionsMainMenuTabView& options) {
        RestorePicker(*options.resolutionPickerView, shouldOpenResolutionPicker, contentOffset);
    });
}

// The screen knows its own window, so the same method serves forms, popups and banners.
void MainMenuSceneDirector::Push(UIScreen* screen, Action openAgain) {
    opened_.Remember(screen, std::move(openAgain));
    screen->window->navigationController->PushScreen(screen);
}

std::vector<UIWindow*> MainMenuSceneDirector::windowsOverRoot() const {
    return {flowWindow.get(), popupWindow.get(), notificationWindow.get()};
}

bool MainMenuSceneDirector::LayOutAgain() {
    // The answer to a join or a creation goes to the views that asked, which lead into the game's waiting room.
    if (app_.lobby.isJoiningAnyGame()) {
        return false;
    }
    // Both refusals come before anything is torn down, so an answer of false leaves the old
    // screens standing.
    auto overlays = opened_.TakeAbove(windowsOverRoot());
    if (!overlays) {
        return false;
    }
    const auto openAgain = [this, overlays = std::move(*overlays)] { opened_.OpenInTurn(overlays, windowsOverRoot()); };
    // Read now, because the old root screen is gone once the windows are cleared.
    const std::optional<MainMenuRootOption> tab = rootScreen()->openedTab();
    Objects::activeSceneDisposeBag().Clear();
    if (tab != MainMenuRootOption::Options) {
        RebuildNow(tab, openAgain);
        return true;
    }
    // The window may take its new size long after the Options tab asked for it, and the tab shows that size.
    RebuildNow(MainMenuRootOption::Options,
               [resolution = KeepPicker(&OptionsMainMenuTabView::resolutionPickerView),
                language = KeepPicker(&OptionsMainMenuTabView::languagePickerView), openAgain] {
                   resolution(optionsTab());
                   language(optionsTab());
                   openAgain();
               });
    return true;
}

void MainMenuSceneDirector::RebuildOptions(std::function<void(OptionsMainMenuTabView&)> restoreOptions) {
    // The old windows stay until the new ones replace them, so that no frame is drawn empty; they take no input, which
    // belongs to what the player will see.
    Objects::activeSceneDisposeBag().Clear();
    // The callback shares ownership of this bag, which keeps input blocked until the next frame.
    // It is cleared just before the rebuild, so the block doesn't carry over to the new screens.
    auto rebuilding = std::make_shared<DisposeBag>();
    InteractionState::RegisterUninterruptableProcedure(*rebuilding);
    NextFrame().Subscribe(Objects::activeSceneDisposeBag(), [this, rebuilding, restore = std::move(restoreOptions)] {
        rebuilding->Clear();
        Relayout::Settled([&] { RebuildNow(MainMenuRootOption::Options, [&restore] { restore(optionsTab()); }); });
    });
}

// The order matters: everything taken from the old screens is read before ClearWindows, and
// everything put back comes after DisplayInitialScreen, when rootScreen already gives the new
// root. Without a tab the menu stays at its root position.
void MainMenuSceneDirector::RebuildNow(std::optional<MainMenuRootOption> tab, const std::function<void()>& restore) {
    // Whatever the new screens draw by chance is drawn again: the menu's next draws stay those that it would have
    // made without the new layout.
    KorvelUtilities::Base::Random chances = app_.random.Copy();
    const ControlStates typedAndScrolled = ControlStates::Of(uiVarnel_.node());
    // Every tab, open or not, since the menu shows each again as the player left it.
    const auto oldTabs = rootScreen()->tabs();
    uiVarnel_.ClearWindows();
    DisplayInitialScreen();
    if (tab) {
        TransitionToTab(*tab);
        rootScreen()->SelectOption(*tab, /*animated=*/false);
    }
    // Pairs each old tab with the new one of the same option, so that both show the same sub-tab,
    // even where the tab isn't open.
    for (const auto& [option, oldTab] : oldTabs) {
        oldTab->ShowSameSubTabIn(rootScreen()->Tab(option));
    }
    // Has to follow TransitionToTab, which resets the pickers of the Options tab and would undo
    // what is restored here.
    restore();
    // Comes after restore, so that overlays opened there are already in the tree and get back
    // their typed text and scroll as well.
    typedAndScrolled.ApplyTo(uiVarnel_.node());
    app_.random = std::move(chances);
}
