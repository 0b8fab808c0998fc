/*
 * Brings the board up to date with merged online state. `HandleMerge` sorts the merges: a forced
 * one leads out of the game, one that arrives during an animation waits until the flow is free,
 * and any other is shown at once. Showing means replaying the single move or redrawing the market,
 * and both paths meet in `CompleteMerge`, which moves the game on or reports that everybody has
 * left. The bag `waiting_` marks a pending redraw and hangs on `listening_`, so disposing of the
 * latter ends both.
 */
#include "View/Scenes/GameScene/Director/OnlineMerges.h"

#include "KorvelUtilities/BGEngine/Controllers/GameMechanism/Online/APIExtensions.h"
#include "KorvelUtilities/BGEngine/Model/OnlineGame.h"
#include "View/Scenes/GameScene/Director/GameFlow.h"
#include "View/Scenes/GameScene/Hud/HudPresenter.h"
#include "View/Scenes/GameScene/Popups/ConfirmActionPopupScreen.h"

namespace {

constexpr float pauseBeforeMerge = 0.3f;

/// Exactly one move has passed when the player now on turn follows the one last seen on turn.
std::optional<PlayerId> PlayerOfOnlyMove(const MergeInfo& merge, const GameStateController& merged) {
    const auto before = GameDependencies::Create(merge.stateBeforeMerge);
    // With A, B and C in turn order and A last seen on turn: if B is on turn now, the result is A.
    // If C is on turn, A and B have both moved and the result is empty.
    if (before->gameProgressCalculator.CalculateNextPlayer() != merged.playerOnTurn()) {
        return std::nullopt;
    }
    return before->gameStateController.playerOnTurn();
}

} // namespace

// The cast gives null for a game that is not online, which is what `StartListening` and
// `hasUserTimedOut` test for.
OnlineMerges::OnlineMerges(GameFlow& flow) : flow_(flow), game_(dynamic_cast<OnlineGame*>(flow.game.get())) {
    listening_.AddTo(flow);
    waiting_.AddTo(listening_);
}

void OnlineMerges::StartListening() {
    if (game_) {
        game_->mechanism().didMergeOnlineStateToLocal().Subscribe(
            listening_, [this](const MergeInfo& merge) { HandleMerge(merge); });
    }
}

bool OnlineMerges::hasUserTimedOut() const {
    return game_ && APIExtensions::HasPlayerLeft(*game_->info().apiGameState(), game_->info().thisPlayerId().value);
}

void OnlineMerges::HandleMerge(const MergeInfo& merge) {
    // Tested before the hold, so a forced merge does not wait for a running animation.
    if (merge.mergeResultType == MergeResultType::Forced) {
        HandleForcedMerge();
    } else if (flow_.isHeld() || hasWaitingMerge()) {
        WaitForAnimations();
    } else {
        ShowMerge(PlayerOfOnlyMove(merge, flow_.state));
    }
}

void OnlineMerges::HandleForcedMerge() {
    if (hasUserTimedOut() || flow_.state.HasAbandonedGame(game_->info().thisPlayerId())) {
        TellUserTheyTimedOut();
    } else {
        flow_.director.GoToMainMenuInteraction(MainMenuLocation::Default);
    }
}

void OnlineMerges::WaitForAnimations() {
    // One pending redraw is enough for any number of merges, since it shows whatever the state is
    // by then. For the same reason it names no mover.
    if (hasWaitingMerge()) {
        return;
    }
    InteractionState::RegisterUninterruptableProcedure(waiting_);
    EveryFrame().Where([this] { return !flow_.isHeld(); }).Subscribe(waiting_, [this] {
        // Cleared first, which stops the check on every frame and lets the next merge be handled
        // as a new one.
        waiting_.Clear();
        ShowMerge(std::nullopt);
    });
}

void OnlineMerges::ShowMerge(const std::optional<PlayerId>& mover) {
    if (flow_.ending.isPresented()) {
        return;
    }
    // In other cases the user may go on looking at what they have open.
    if (flow_.controlInfo.isThisUserActive() || flow_.state.hasGameEnded()) {
        flow_.navigator.CloseScreensAndPopups();
    }

    const Sequence pause = flow_.CreateHoldingSequence().AppendInterval(pauseBeforeMerge);
    if (!mover) {
        pause.OnComplete([this] {
            flow_.board.InstantRefreshMarket();
            CompleteMerge(std::nullopt);
        });
        return;
    }
    flow_.board.hud().SetTimerUpdatesEnabled(false);
    // The events are worked out when the pause is set up, not when it ends, so a merge during
    // those 0.3 seconds does not change what is replayed.
    pause.OnComplete([this, mover, events = OpponentReplay::CalculateEventsToAnimate(flow_.rules, *mover)] {
        flow_.replay.AnimateOpponentMoves(events, *mover, [this, mover] { CompleteMerge(mover); });
    });
}

void OnlineMerges::CompleteMerge(const std::optional<PlayerId>& mover) {
    // A merge also replaces the cards that this user was trying out on their painting.
    flow_.board.UpdateCardsOfPresentedPlayer();
    flow_.board.UpdatePlayerInfos();

    // One remaining player is not enough by itself: the game must have ended too, otherwise it
    // goes on to the next step.
    if (flow_.state.hasGameEnded() && flow_.state.playersStillInGame().size() == 1) {
        TellUserEverybodyLeft();
    } else {
        flow_.advance.MoveProgressForward(mover);
    }
}

void OnlineMerges::TellUserTheyTimedOut() {
    // Whatever is still playing must not go on to the end of a game that this user is out of.
    flow_.Stop();
    flow_.navigator.CloseMenu();
    flow_.navigator.popupStack().PopToRoot();
    // Behind the news the board shows the game as the server has it, with this user out of it.
    flow_.board.hud().UpdatePlayerOnTurn();
    flow_.board.hud().UpdateAbandonedPlayers();
    ShowTimedOutPopup();
}

void OnlineMerges::ShowTimedOutPopup() {
    auto* popup = flow_.screens.CreatePlayerTimedOutScreen();
    // The subscription belongs to the popup, so it lasts no longer than the popup it listens to.
    popup->FirstAnswer().Subscribe(popup, [this, popup] {
        game_->mechanism().CompleteGame().Subscribe(popup);
        flow_.director.GoToMainMenuInteraction(MainMenuLocation::Default);
    });
    // The second argument creates and shows a fresh popup, with its own subscription, whenever it
    // is called.
    flow_.navigator.Show(popup, [this] { ShowTimedOutPopup(); });
}

void OnlineMerges::TellUserEverybodyLeft() {
    // No further merge is handled and a waiting redraw is dropped, so nothing changes the board
    // behind this last popup.
    listening_.Dispose();

    auto* popup = flow_.screens.CreateAllPlayersAbandonedScreen();
    popup->FirstAnswer().Subscribe(popup, [this] {
        flow_.navigator.CloseScreensAndPopups();
        flow_.ending.Finish();
    });
    flow_.navigator.Show(popup, [this] { TellUserEverybodyLeft(); });
}
