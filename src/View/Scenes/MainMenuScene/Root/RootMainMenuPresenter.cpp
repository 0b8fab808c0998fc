/*
 * Connects the root menu screen to the app: it gives the screen its options and the sandbox
 * painting, keeps the Resume button in step with the games, and passes taps to the director.
 * `BindToScreen` has to come first, since the other methods use the screen it stores. Each
 * painting load replaces the mock game held here.
 */
#include "View/Scenes/MainMenuScene/Root/RootMainMenuPresenter.h"

#include "BuildSettings.h"
#include "Controllers/AppDependencies.h"
#include "GameModel/GameDependencies.h"
#include "View/Scenes/GameScene/Gameplay/Painting/PaintingPreviewView.h"
#include "View/Scenes/MainMenuScene/Controls/PaintingCreatorStandView.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/OpenLinkOnTap.h"
#include "View/Scenes/MainMenuScene/Resume/ResumableGames.h"
#include "View/Scenes/MainMenuScene/Root/RootMainMenuScreen.h"
#include "View/Scenes/MainMenuScene/Root/SocialIconsView.h"
#include "View/UICalculators/PaintingDataCalculator.h"

namespace {

// The buttons are stacked in this order. Resume stays listed even while hidden, because the screen
// looks its button up with `at`, which throws if there is none.
constexpr std::array listedOptions{
    MainMenuRootOption::Resume,
    MainMenuRootOption::Play,
    MainMenuRootOption::Options,
    MainMenuRootOption::Profile,
};

} // namespace

void RootMainMenuPresenter::BindToScreen(RootMainMenuScreen* screen) {
    screen_ = screen;
    screen->presenter = this;
    screen->SetUp({listedOptions.begin(), listedOptions.end()}, LoadSandboxPainting());
    // `StartWith` fires on subscription, and that first call lays the buttons out. So `SetUp` must
    // already have built them.
    app_.gameRepositoryController.gamesCountChangedOrAnyGameStarted().StartWith({}).Subscribe(
        screen, [this] { UpdateResumeButton(); });
    HandleInput();
}

void RootMainMenuPresenter::UpdateResumeButton() {
    if (!screen_->openedTab()) {
        screen_->SetUpButtons(ResumableGames::Any(app_.gameRepository));
    }
}

void RootMainMenuPresenter::UpdatePainting() {
    screen_->paintingCreatorStandView->paintingPreviewView->UpdatePainting(LoadSandboxPainting(),
                                                                           /*shouldAnimateImages=*/false);
}

PaintingData RootMainMenuPresenter::LoadSandboxPainting() {
    // Kept in the member before `state` refers into it, so the reference stays valid. `front`
    // needs the mock game to have a player.
    sandboxGame_ = director_.CreateMockGameDependencies();
    const GameStateController& state = sandboxGame_->gameStateController;
    const PlayerId painter = state.playersInTableOrder().front();
    return PaintingDataCalculator(sandboxGame_).CreatePaintingData(state.PaintingInProgress(painter), painter);
}

void RootMainMenuPresenter::HandleInput() {
    screen_->optionSelected().Subscribe(screen_, [this](MainMenuRootOption option) { OptionSelected(option); });
    // Changes that came while the tab was open were skipped, so the button is refreshed once the
    // way back is complete.
    screen_->backToMainMenuTapped().Subscribe(
        screen_, [this] { director_.MoveBackFromTabsInteraction().OnComplete([this] { UpdateResumeButton(); }); });
    screen_->paintingCreatorButtonTapped().Subscribe(screen_, [this] { director_.EnterPaintingCreatorInteraction(); });

    const SocialIconsView& icons = *screen_->socialIconsContainer;
    OpenLinkOnTap(screen_, icons.discordButton, BuildSettings::discordLink);
    OpenLinkOnTap(screen_, icons.twitterButton, BuildSettings::twitterLink);
    OpenLinkOnTap(screen_, icons.instagramButton, BuildSettings::instagramLink);
    OpenLinkOnTap(screen_, icons.facebookButton, BuildSettings::facebookLink);
}

void RootMainMenuPresenter::OptionSelected(MainMenuRootOption option) {
    if (option == MainMenuRootOption::Resume) {
        app_.server.userInfoUpdater.FetchAllUsernamesInActiveAndCachedGames();
    }
    director_.RootOptionSelectedInteraction(option);
}
