#pragma once

#include "Controllers/EngineNames.h"
#include "Controllers/Tutorial/TutorialStep.h"
#include "Platform/Core/DisposeBag.h"
#include "Platform/Core/Ref.h"

#include <vector>

class GameSceneDirector;

/// Decides when each step of the tutorial is shown. Every game scene has one and reports to it through the static
/// hooks, which do nothing outside the tutorial game or while the computer is on turn.
class TutorialManager : public Platform::Referable {
public:
    static inline Platform::Ref<TutorialManager> active;

    TutorialManager(GameSceneDirector& gameSceneDirector, const GameControlInfoSource& gameControlInfoSource);

    static bool isInTutorial();

    /// The first enlarged card leaves room for the popup that explains it.
    static bool shouldModifyExpandedMarketCardLayout();

    /// The computer plays its scripted move until the tokens have been explained.
    static bool shouldComputerFollowScript();

    static void StartTutorial();
    static void MarketCardOpened();
    static void CreatePaintingOpened();
    static void CardsAddedToPainting();
    static void FinishedPainting();
    static void TurnEnded();

    /// A step counts from the moment its popup is pushed.
    bool IsStepCompleted(TutorialStep step) const;

    /// From the step that shows how to undo a turn, the player ends each turn. A board built again under the popup
    /// before that step asks too, and hides End Turn as the old board did.
    bool turnsEndByThemselves() const { return turnsEndByThemselves_; }
    const std::vector<TutorialStep>& stepsCompleted() const { return stepsCompleted_; }

private:
    /// The active manager, or null while the hooks are to do nothing.
    static TutorialManager* advancingManager();

    /// The player has dismissed the popup of `currentStep`.
    static void GoToNextStep(TutorialStep currentStep);

    /// Ignored for a step that has been shown, and while another is about to be.
    void ShowTutorialStep(TutorialStep step, float showPopupInterval = 0);
    void PushPopup(TutorialStep step);
    void EndTutorial();

    GameSceneDirector& director_;
    const GameControlInfoSource& controlInfo_;
    std::vector<TutorialStep> stepsCompleted_;
    bool isTutorialStepAnimationInProgress_ = false;
    bool hasFinishedPainting_ = false;
    bool turnsEndByThemselves_ = true;
    Platform::DisposeBag disposables_;
};
