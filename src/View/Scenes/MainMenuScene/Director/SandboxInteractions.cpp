#include "Controllers/AppDependencies.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/PaintingCreator/MainMenuPaintingCreatorPresenter.h"
#include "View/Scenes/MainMenuScene/PaintingCreator/MainMenuPaintingCreatorScreen.h"
#include "View/Scenes/MainMenuScene/SelectScoringCard/SelectScoringCardPresenter.h"
#include "View/Scenes/MainMenuScene/SelectScoringCard/SelectScoringCardScreen.h"

void MainMenuSceneDirector::EnterPaintingCreatorInteraction() {
    auto* screen = Build<MainMenuPaintingCreatorScreen, MainMenuPaintingCreatorPresenter>(app_.settingsStore,
                                                                                          CreateMockGameDependencies());

    // Building sixty cards makes for a long frame, which the pause keeps out of the transition.
    const Sequence pause(screen);
    pause.AppendInterval(0.3f).AppendCallback([this, screen] {
        Push(screen, [this] { EnterPaintingCreatorInteraction(); });
        screen->presenter->StartInteraction();
    });
    InteractionState::RegisterUninterruptableProcedure(pause);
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
