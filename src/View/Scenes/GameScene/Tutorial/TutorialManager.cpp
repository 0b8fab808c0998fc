/*
 * Runs the tutorial from events that the game scene reports through static hooks. A hook finds the
 * active manager, checks which steps are completed and asks for one; after a short delay that step
 * is recorded and its popup pushed. Dismissing a popup either leads on to the next step or leaves
 * it to the player's next action. The list of completed steps and the flag for a pending popup
 * keep hooks from repeating a step or starting two at once.
 */
#include "View/Scenes/GameScene/Tutorial/TutorialManager.h"

#include "KorvelUtilities/BGEngine/Model/GameControlInfoSource.h"
#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/Tutorial/TutorialPopupScreen.h"
#include "View/UIUtils/Objects.h"

namespace {

using enum TutorialStep;

/// Lets the old popup fade before anything else happens.
constexpr float dismissalDuration = 0.3f;

/// The other steps wait for the player to do what they have just been told.
constexpr std::array stepsWithSequel{
    Welcome, CardElements, CombineCardsIntoPainting, ScorePainting, SilverRibbon, PaintingCompleted, Undo};

// Relies on the steps having consecutive values in the order they are shown. The last step has no
// successor, so GoToNextStep deals with EndTutorial before it gets here.
TutorialStep CalculateNextStep(TutorialStep step) {
    return static_cast<TutorialStep>(static_cast<int>(step) + 1);
}

} // namespace

TutorialManager::TutorialManager(GameSceneDirector& gameSceneDirector,
                                 const GameControlInfoSource& gameControlInfoSource)
    : director_(gameSceneDirector), controlInfo_(gameControlInfoSource) {
    disposables_.AddTo(Objects::activeSceneDisposeBag());
}

bool TutorialManager::isInTutorial() {
    return active && active->controlInfo_.isTutorialGame();
}

bool TutorialManager::shouldModifyExpandedMarketCardLayout() {
    return isInTutorial() && !active->IsStepCompleted(CardElements);
}

bool TutorialManager::shouldComputerFollowScript() {
    return isInTutorial() && !active->IsStepCompleted(InspirationToken);
}

TutorialManager* TutorialManager::advancingManager() {
    return isInTutorial() && !active->controlInfo_.isAIOnTurn() ? active.get() : nullptr;
}

void TutorialManager::StartTutorial() {
    if (auto* manager = advancingManager()) {
        manager->ShowTutorialStep(Welcome);
    }
}

void TutorialManager::MarketCardOpened() {
    if (auto* manager = advancingManager()) {
        manager->ShowTutorialStep(CardElements);
    }
}

void TutorialManager::CreatePaintingOpened() {
    // Opening the creator before a card has been explained shows nothing and records nothing, so a
    // later opening can still bring up the step.
    if (auto* manager = advancingManager(); manager && manager->IsStepCompleted(CardElements)) {
        manager->ShowTutorialStep(AddCardsToPainting);
    }
}

void TutorialManager::CardsAddedToPainting() {
    auto* manager = advancingManager();
    // CreatePaintingOpened does not wait for ShowCreatePainting, so the adding step can be shown
    // first and each of the two needs its own check.
    if (manager && manager->IsStepCompleted(AddCardsToPainting) && manager->IsStepCompleted(ShowCreatePainting)) {
        manager->ShowTutorialStep(CombineCardsIntoPainting);
    }
}

void TutorialManager::FinishedPainting() {
    if (auto* manager = advancingManager()) {
        // Only remembered here. TurnEnded shows PaintingCompleted, once its own three steps are
        // done.
        manager->hasFinishedPainting_ = true;
    }
}

void TutorialManager::TurnEnded() {
    auto* manager = advancingManager();
    if (!manager) {
        return;
    }
    // Asks for one step per call at most: with InspirationToken completed, the next call asks for
    // ScoringCard. A finished painting waits until all three have been shown.
    for (const TutorialStep step : {InspirationToken, ScoringCard, ShowCreatePainting}) {
        if (!manager->IsStepCompleted(step)) {
            return manager->ShowTutorialStep(step);
        }
    }
    if (manager->hasFinishedPainting_) {
        manager->ShowTutorialStep(PaintingCompleted);
    }
}

void TutorialManager::GoToNextStep(TutorialStep currentStep) {
    auto* manager = advancingManager();
    if (!manager) {
        return;
    }
    if (currentStep == TutorialStep::EndTutorial) {
        manager->EndTutorial();
    } else if (std::ranges::find(stepsWithSequel, currentStep) != stepsWithSequel.end()) {
        // CardElements leads to CardColors, which is not in the list and so ends the chain. The
        // new popup comes 0.1 + 0.3 = 0.4 seconds after the tap.
        manager->ShowTutorialStep(CalculateNextStep(currentStep), dismissalDuration);
    }
}

bool TutorialManager::IsStepCompleted(TutorialStep step) const {
    return std::ranges::find(stepsCompleted_, step) != stepsCompleted_.end();
}

void TutorialManager::ShowTutorialStep(TutorialStep step, float showPopupInterval) {
    if (isTutorialStepAnimationInProgress_ || IsStepCompleted(step)) {
        return;
    }
    // Covers the delay, during which the step is not yet in stepsCompleted_. A request made
    // meanwhile is dropped, not queued.
    isTutorialStepAnimationInProgress_ = true;

    const Sequence sequence(disposables_);
    sequence.AppendInterval(0.1f);
    if (step == Undo) {
        // The turn no longer ends by itself, so the button that the step points at appears now.
        sequence.AppendCallback([this] {
            // Changed before the director updates the buttons, and ahead of the popup, whose arrow
            // needs the button as its target.
            turnsEndByThemselves_ = false;
            director_.UpdateEndTurnAndResetVisible();
        });
    }
    sequence.AppendInterval(showPopupInterval).AppendCallback([this, step] {
        stepsCompleted_.push_back(step);
        isTutorialStepAnimationInProgress_ = false;
        PushPopup(step);
    });
}

void TutorialManager::PushPopup(TutorialStep step) {
    UIWindow* window = director_.windows().popupWindow;
    auto* popup = UIScreen::Create<TutorialPopupScreen>(window);
    popup->SetUp(TutorialStepInfo::TitleForStep(step), TutorialStepInfo::TextForStep(step), step);
    popup->tappedButton().Subscribe(popup, [popup, step] {
        popup->Close();
        GoToNextStep(step);
    });
    // The callback pushes the same step again directly. Going through ShowTutorialStep would do
    // nothing, as the step already counts as completed.
    director_.ShowOverBoard(popup, [this, step] { PushPopup(step); });
}

void TutorialManager::EndTutorial() {
    Sequence(disposables_).AppendInterval(dismissalDuration).AppendCallback([this] {
        director_.PassControlToAIIfNeeded();
    });
}
