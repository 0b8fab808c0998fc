/*
 * Carries the presented player's turn from the action to its end: it plays what they did, then
 * ends, saves and passes on the turn, or reloads the save to take it back. A taken card runs
 * through a holding sequence that may finish with `EndTurn`. A completed painting ends and saves
 * the turn first and passes it on later. Both go through `TryEndAndSaveTurn`, which decides
 * whether the turn may end at all. Recorded events feed the token animations and are then cleared.
 */
#include "View/Scenes/GameScene/Director/HumanTurn.h"

#include "Controllers/AppDependencies.h"
#include "View/Scenes/GameScene/Controllers/ResourceAnimator.h"
#include "View/Scenes/GameScene/Director/GameFlow.h"
#include "View/Scenes/GameScene/Director/Transitions/PopPaintingCreatorScreenWithFinishedPaintingTransitionAnimator.h"
#include "View/Scenes/GameScene/Gameplay/GameplayPresenter.h"
#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryPresenter.h"
#include "View/Scenes/GameScene/Gameplay/Market/MarketPresenter.h"
#include "View/Scenes/GameScene/Hud/HudPresenter.h"
#include "View/Scenes/GameScene/Tutorial/TutorialManager.h"
#include "View/Scenes/GameScene/Tutorial/TutorialStepInfo.h"

namespace {

constexpr float pauseBeforeAutomaticEnd = 0.5f;

// In the tutorial the step decides, and the player's own setting is not consulted.
bool ShouldAutoEndTurn() {
    return TutorialManager::isInTutorial() ? TutorialStepInfo::ShouldAutoEndTurn()
                                           : AppDependencies::active().settingsStore.autoEndTurn();
}

std::vector<GameEvent> RecordedEvents(const GameDependencies& rules, GameEventType type) {
    // A copy is filtered, so the registrar keeps its events until `ClearEvents` is called.
    std::vector<GameEvent> events = rules.gameEventRegistrar.events();
    std::erase_if(events, [type](const GameEvent& event) { return event.type() != type; });
    return events;
}

} // namespace

HumanTurn::HumanTurn(GameFlow& flow) : flow_(flow) {
    finishedPainting_.AddTo(flow);
}

void HumanTurn::ShowTakenCard(const PositionData& positionData, int inspirationTokensOnCard) {
    // Asked once, so the clearing of the card and the end of the sequence follow the same answer
    // even if the setting changes while the animation plays.
    const bool endsByItself = ShouldAutoEndTurn();
    // Collected before the sequence runs, because its last callback clears the recorded events.
    const auto spentTokens = RecordedEvents(flow_.rules, GameEventType::InspirationTokenExpended);

    const Sequence take = flow_.CreateHoldingSequence();
    // The position is captured by value, since the callback can run after this method has returned
    // and the caller's object is gone.
    take.AppendCallback([this, positionData, endsByItself] { ClearTakenCard(positionData, endsByItself); })
        .Append(flow_.board.inventory().AddCardWithInspirationTokens(inspirationTokensOnCard))
        .Append(ResourceAnimator::PlaceInspirationTokens(spentTokens))
        .AppendCallback([this] { CollectTokensFromCard(); });
    if (endsByItself) {
        take.AppendInterval(pauseBeforeAutomaticEnd).OnComplete([this] { EndTurn(); });
    }
}

void HumanTurn::ClearTakenCard(const PositionData& positionData, bool endsByItself) {
    flow_.board.market().FadeTakenCard(positionData);
    flow_.navigator.CloseExpandedMarketCard(/*shouldReturnCardToMarket=*/false);
    // With an automatic end the player has no further choice to make, so the options are left
    // alone.
    if (!endsByItself) {
        flow_.board.UpdateOptionsOfPresentedPlayer();
    }
    flow_.board.UpdatePlayerInfos();
}

// This plays beside whatever follows the take, an automatic end of the turn included.
void HumanTurn::CollectTokensFromCard() {
    // Has to come before `ClearEvents`, which would leave nothing to collect.
    const auto gainedTokens = RecordedEvents(flow_.rules, GameEventType::InspirationTokenGained);
    flow_.rules.gameEventRegistrar.ClearEvents();
    flow_.board.inventory().ResetInspirationTokensForCollection();
    if (gainedTokens.empty()) {
        return;
    }
    flow_.CreateHoldingSequence().Append(ResourceAnimator::CollectInspirationTokens(gainedTokens)).OnComplete([this] {
        // The last tokens may have landed on the next player's hand.
        flow_.board.inventory().UpdateInventoryForPresentedPlayer();
    });
}

void HumanTurn::ShowChangedPainting() {
    flow_.board.UpdateCardsOfPresentedPlayer();
    flow_.board.UpdatePlayerInfos();
}

void HumanTurn::ShowCompletedPainting() {
    // The flow stays held until `PassTurnOn` clears this bag, so an online merge that arrives
    // during the closing transition waits.
    flow_.HoldWhile(finishedPainting_);
    flow_.board.hud().SetTimerUpdatesEnabled(false);
    flow_.board.UpdateCardsOfPresentedPlayer();
    flow_.board.UpdateOptionsOfPresentedPlayer();
    flow_.navigator.flowStack().PopScreen(
        /*animated=*/true, std::make_shared<PopPaintingCreatorScreenWithFinishedPaintingTransitionAnimator>());
    // Once this succeeds the painting is in the save, so leaving the scene during the transition
    // does not lose it.
    TryEndAndSaveTurn();
}

void HumanTurn::EndTurn() {
    if (TryEndAndSaveTurn()) {
        PassTurnOn();
    }
}

// The conditions are checked at the moment of the call, because `EndTurn` may arrive at the end of
// a sequence, after the flow has been stopped, the game has ended or somebody else has come on
// turn. Returns false and changes nothing in those cases.
bool HumanTurn::TryEndAndSaveTurn() {
    const PlayerId player = GameFlow::presentedPlayer();
    if (flow_.isStopped() || flow_.state.hasGameEnded() || flow_.state.playerOnTurn() != player ||
        !flow_.rules.actionPermissibilityCalculator.CanEndTurn(player)) {
        return false;
    }
    // The turn ends before the save is written, so a later reload comes back to the point after
    // it.
    flow_.rules.userActionPerformer.EndTurn(player);
    flow_.saver.SaveGame();
    return true;
}

void HumanTurn::PassTurnOn() {
    finishedPainting_.Clear();
    // Cleared before the game moves on, so the next turn does not start with this one's events.
    flow_.rules.gameEventRegistrar.ClearEvents();
    flow_.advance.MoveProgressForward(GameFlow::presentedPlayer());
}

void HumanTurn::ResetTurn() {
    // The reload comes first, because the refreshes below show the state that it brings back.
    flow_.saver.ReloadGame();
    AudioController::PlayEffect(BundleAssets::Sound::Game::undo);

    flow_.board.InstantRefreshMarket();
    flow_.board.UpdatePlayerInfos();
    flow_.board.inventory().DisplayPlayerState(GameFlow::presentedPlayer());
    flow_.board.gameplay().UpdatePaintingPreview();
    flow_.board.UpdateOptionsOfPresentedPlayer();
    flow_.navigator.popupStack().PopScreen();
}

// Redraws nothing, unlike `ResetTurn`. Without a turn to reset, or after the end of the game, the
// state stays as it is.
void HumanTurn::DropUnfinishedTurn() {
    if (!flow_.state.hasGameEnded() &&
        flow_.rules.actionPermissibilityCalculator.CanResetTurn(flow_.state.playerOnTurn())) {
        flow_.saver.ReloadGame();
    }
}
