/*
 * Sets up the scene's windows and counts what currently holds the flow. A hold lasts as long as
 * the token it was given, and CreateHoldingSequence makes an animation its own token.
 */
#include "View/Scenes/GameScene/Director/GameFlow.h"

#include "View/Scenes/GameScene/Director/Transitions/GameScreensTransitioningDelegate.h"
#include "View/UIUtils/Objects.h"

namespace {

GameWindows AddWindows(UIVarnel& root) {
    // Designated initialisers run in order, so the root receives the windows in this order, the
    // board's first and the notifications' last.
    const GameWindows windows{.gameplayWindow = root.AddWindow("GameplayWindow"),
                              .hudWindow = root.AddWindow("HudWindow"),
                              .flowWindow = root.AddWindow("FlowWindow"),
                              .popupWindow = root.AddWindow("PopupWindow", /*isPopupQueue=*/true),
                              .menuWindow = root.AddWindow("MenuWindow"),
                              .tooltipWindow = root.AddWindow("TooltipWindow"),
                              .notificationWindow = root.AddWindow("NotificationWindow")};

    const auto transitions = std::make_shared<GameScreensTransitioningDelegate>();
    for (UIWindow* window : {windows.flowWindow, windows.popupWindow, windows.menuWindow}) {
        window->navigationController->SetTransitioningDelegate(transitions);
    }
    return windows;
}

} // namespace

GameFlow::GameFlow(GameSceneDirector& sceneDirector, std::shared_ptr<Game> shownGame, UIVarnel& uiVarnel)
    : director(sceneDirector), game(std::move(shownGame)), windows(AddWindows(uiVarnel)) {
    // Sequences made on lifetime_ thus end with the scene at the latest.
    lifetime_.AddTo(Objects::activeSceneDisposeBag());
}

void GameFlow::HoldWhile(Owner token) {
    // Holds may overlap: with two tokens the count is 2, and when one ends it is 1, so the flow is
    // still held. The callback keeps a plain `this`, so a token must not outlive the flow.
    InteractionState::RegisterUninterruptableProcedure(token);
    ++holdCount_;
    token.lifetime().Add([this] { --holdCount_; });
}

Sequence GameFlow::CreateHoldingSequence() {
    const Sequence sequence(lifetime_);
    HoldWhile(sequence);
    return sequence;
}
