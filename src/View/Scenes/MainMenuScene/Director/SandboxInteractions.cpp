#include "Controllers/AppDependencies.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/PaintingCreator/MainMenuPaintingCreatorPresenter.h"
#include "View/Scenes/MainMenuScene/PaintingCreator/MainMenuPaintingCreatorScreen.h"
#include "View/Scenes/MainMenuScene/SelectScoringCard/SelectScoringCardPresenter.h"
#include "View/Scenes/MainMenuScene/SelectScoringCard/SelectScoringCardScreen.h"

void MainMenuSceneDirector::EnterPaintingCreatorInteraction() {
    OpenPaintingCreator(std::make_shared<SandboxVisit>());
}

/// The painting and the Scoring Cards come from the settings, and the rest from the visit, which a screen built again
/// for a new layout goes on with.
void MainMenuSceneDirector::OpenPaintingCreator(std::shared_ptr<SandboxVisit> visit) {
    auto* screen = Build<MainMenuPaintingCreatorScreen, MainMenuPaintingCreatorPresenter>(
        app_.settingsStore, CreateMockGameDependencies(), visit);

    // Building sixty cards makes for a long frame, which the pause keeps out of the transition.
    const Sequence pause(screen);
    pause.AppendInterval(0.3f).AppendCallback([this, screen, visit = std::move(visit)] {
        Push(screen, [this, visit] { OpenPaintingCreator(visit); });
        screen->presenter->StartInteraction();
    });
    InteractionState::RegisterUninterruptableProcedure(pause);
}

// A card that is held or in the air would be lost with the screen that shows it.
bool MainMenuSceneDirector::isSandboxCardMoving() const {
    const auto* sandbox = MainMenuScreens::LastScreen<MainMenuPaintingCreatorScreen>(*flowWindow);
    return sandbox && sandbox->presenter->isCardMoving();
}

void MainMenuSceneDirector::ExitPaintingCreatorInteraction() {
    Close<MainMenuPaintingCreatorScreen>();
    UpdateResumeButtonLater();
}

void MainMenuSceneDirector::PushSelectScoringCardScreenInteraction(const std::optional<ScoringCardId>& current,
                                                                   SelectScoringCardPresenter::OnPicked onPicked) {
    // Its answer goes to the tab that asked, which a new layout would replace.
    Push(Build<SelectScoringCardScreen, SelectScoringCardPresenter>(current, std::move(onPicked)), nullptr);
}

void MainMenuSceneDirector::ExitSelectScoringCardInteraction() {
    Close<SelectScoringCardScreen>();
}
