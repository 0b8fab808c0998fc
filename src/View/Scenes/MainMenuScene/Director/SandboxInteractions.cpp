#include "Controllers/AppDependencies.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/PaintingCreator/MainMenuPaintingCreatorPresenter.h"
#include "View/Scenes/MainMenuScene/PaintingCreator/MainMenuPaintingCreatorScreen.h"
#include "View/Scenes/MainMenuScene/Root/RootMainMenuScreen.h"
#include "View/Scenes/MainMenuScene/SelectScoringCard/SelectScoringCardPresenter.h"
#include "View/Scenes/MainMenuScene/SelectScoringCard/SelectScoringCardScreen.h"

void MainMenuSceneDirector::EnterPaintingCreatorInteraction() {
    const auto visit = std::make_shared<SandboxVisit>();
    auto* screen = BuildPaintingCreator(visit);

    // Building sixty cards makes for a long frame, which the pause keeps out of the transition.
    const Sequence pause(screen);
    pause.AppendInterval(0.3f).AppendCallback(
        [this, screen, visit] { PushPaintingCreator(screen, visit, /*animated=*/true); });
    InteractionState::RegisterUninterruptableProcedure(pause);
}

// The sandbox stands as it stood, at once: the root menu's elements are out of its way, as its opening leaves them,
// and nothing slides in or sounds. A picker that was open above it comes back right after.
void MainMenuSceneDirector::OpenPaintingCreatorAgain(const std::shared_ptr<SandboxVisit>& visit) {
    MainMenuScreens::rootScreen()->HideElements().Complete();
    PushPaintingCreator(BuildPaintingCreator(visit), visit, /*animated=*/false);
}

/// The painting and the Scoring Cards come from the settings, and the rest from the visit, which a screen built again
/// for a new layout goes on with.
MainMenuPaintingCreatorScreen* MainMenuSceneDirector::BuildPaintingCreator(const std::shared_ptr<SandboxVisit>& visit) {
    return Build<MainMenuPaintingCreatorScreen, MainMenuPaintingCreatorPresenter>(app_.settingsStore,
                                                                                  CreateMockGameDependencies(), visit);
}

void MainMenuSceneDirector::PushPaintingCreator(MainMenuPaintingCreatorScreen* screen,
                                                const std::shared_ptr<SandboxVisit>& visit, bool animated) {
    opened_.Remember(screen, [this, visit] { OpenPaintingCreatorAgain(visit); });
    flowWindow->navigationController->PushScreen(screen, animated);
    screen->presenter->StartInteraction();
}

// A card that is held or in the air would be lost with the screen that shows it.
void MainMenuSceneDirector::ExitPaintingCreatorInteraction() {
    Close<MainMenuPaintingCreatorScreen>();
    UpdateResumeButtonLater();
}

void MainMenuSceneDirector::PushSelectScoringCardScreenInteraction(const std::optional<ScoringCardId>& current,
                                                                   SelectScoringCardPresenter::OnPicked onPicked) {
    // Its answer goes to the tab that asked, which a new layout would replace.
    Push(Build<SelectScoringCardScreen, SelectScoringCardPresenter>(current, std::move(onPicked)), nullptr);
}

/// The answer goes to the sandbox that is shown by then, so that the picker can open again over one built anew.
void MainMenuSceneDirector::ChooseSandboxScoringCardInteraction(const std::optional<ScoringCardId>& current,
                                                                PointsBadgeType badgeType) {
    auto onPicked = [this, badgeType](const std::optional<ScoringCardId>& cardId) {
        ExitSelectScoringCardInteraction();
        if (auto* sandbox = MainMenuScreens::LastScreen<MainMenuPaintingCreatorScreen>(*flowWindow)) {
            sandbox->presenter->SetScoringCard(cardId, badgeType);
        }
    };
    Push(Build<SelectScoringCardScreen, SelectScoringCardPresenter>(current, std::move(onPicked)),
         [this, current, badgeType] { ChooseSandboxScoringCardInteraction(current, badgeType); });
}

void MainMenuSceneDirector::ExitSelectScoringCardInteraction() {
    Close<SelectScoringCardScreen>();
}
