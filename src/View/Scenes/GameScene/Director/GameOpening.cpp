/*
 * Brings the game into view in two steps that share the input lock `outOfView_`. `Prepare` takes
 * the lock, then fills and hides the board; `Play`, which must follow it, animates the board in
 * and hands over to the winners' display or to `StartPlay`.
 */
#include "View/Scenes/GameScene/Director/GameOpening.h"

#include "Controllers/AppDependencies.h"
#include "View/Scenes/GameScene/Director/GameFlow.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Gameplay/GameplayPresenter.h"
#include "View/Scenes/GameScene/Gameplay/GameplayScreen.h"
#include "View/Scenes/GameScene/Hud/HudPresenter.h"
#include "View/Scenes/GameScene/Hud/HudScreen.h"
#include "View/Scenes/GameScene/Tutorial/TutorialManager.h"

void GameOpening::Prepare() {
    // Tied to the flow, so the lock also ends if the flow stops before `Play`.
    outOfView_.AddTo(flow_);
    flow_.HoldWhile(outOfView_);

    flow_.board.gameplay().SetUp();
    flow_.board.hud().SetUp();
    GameScreens::hudScreen()->HideUI(/*includePlayerViews=*/true).Complete();
    GameScreens::gameplayScreen()->HideUI(/*shouldMovePainting=*/true, /*shouldMoveScoringCards=*/true).Complete();
}

void GameOpening::Play() {
    AppDependencies::active().settingsStore.SaveDidStartFirstGame(true);

    const Sequence entrance = flow_.CreateHoldingSequence();
    // Released after the entrance has taken its own hold. With no other holds the count goes 1, 2,
    // 1; the other order would pass through 0 and let input in.
    outOfView_.Clear();
    entrance.Append(GameScreens::gameplayScreen()->ShowUI(/*shouldMovePainting=*/true, /*shouldMoveScoringCards=*/true))
        .Join(GameScreens::hudScreen()->ShowUI(/*includePlayerViews=*/true));

    if (flow_.state.hasGameEnded()) {
        entrance.AppendInterval(0.5f).OnComplete([this] { flow_.ending.PresentWinners(); });
        return;
    }
    PresentFirstPlayer();
    flow_.board.UpdateWaitingMode();
    entrance.OnComplete([this] { StartPlay(); });
}

void GameOpening::PresentFirstPlayer() const {
    const GameControlInfoSource& controlInfo = flow_.controlInfo;
    // A lone person sees their own side even when a computer moves first.
    const PlayerId player = controlInfo.isLocalSingleplayerGame() ? controlInfo.humanPlayerInLocalSingleplayerGame()
                                                                  : controlInfo.playerToPresent();
    flow_.board.gameplay().DisplayPlayerState(player).Complete();
}

void GameOpening::StartPlay() const {
    flow_.computerTurns.PassControlToAIIfNeeded();
    // One message at most: running out of time outranks the tutorial, which outranks the turn
    // announcement.
    if (flow_.onlineMerges.hasUserTimedOut()) {
        flow_.onlineMerges.TellUserTheyTimedOut();
    } else if (flow_.controlInfo.isTutorialGame()) {
        TutorialManager::StartTutorial();
    } else if (flow_.controlInfo.isThisUserActive()) {
        flow_.board.AnnouncePlayerOnTurn();
    }
}
