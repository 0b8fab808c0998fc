/*
 * Passes requests to redraw on to the presenters of the board and the HUD, which it finds through
 * the current screens. The small updates each cover one part and can be called on their own.
 * BuildAgain is the large one: it closes what lies on top, seeds a new board, brings it to the
 * presented player and the waiting mode, and reopens the rest. The waiting mode itself is a flag
 * in AppState, shared by BuildAgain and UpdateWaitingMode.
 */
#include "View/Scenes/GameScene/Director/BoardDisplay.h"

#include "KorvelUtilities/UIKit/UINavigation/ControlStates.h"
#include "View/Scenes/GameScene/Controllers/CardAnimator.h"
#include "View/Scenes/GameScene/Director/GameFlow.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Gameplay/GameplayPresenter.h"
#include "View/Scenes/GameScene/Gameplay/GameplayScreen.h"
#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryPresenter.h"
#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryView.h"
#include "View/Scenes/GameScene/Gameplay/Market/MarketPresenter.h"
#include "View/Scenes/GameScene/Gameplay/Market/MarketView.h"
#include "View/Scenes/GameScene/Gameplay/Scoring/ScoringRulesPresenter.h"
#include "View/Scenes/GameScene/Gameplay/Scoring/ScoringRulesView.h"
#include "View/Scenes/GameScene/Hud/HudPresenter.h"
#include "View/Scenes/GameScene/Hud/HudScreen.h"
#include "View/Scenes/GameScene/Popups/YourTurnNotificationPresenter.h"
#include "View/Scenes/GameScene/Popups/YourTurnNotificationScreen.h"

// These presenters are looked up on each call and not kept, because BuildAgain replaces the
// screens they belong to. The screens must exist, as nothing here tests for null.
GameplayPresenter& BoardDisplay::gameplay() const {
    return *GameScreens::gameplayScreen()->presenter;
}

HudPresenter& BoardDisplay::hud() const {
    return *GameScreens::hudScreen()->presenter;
}

InventoryPresenter& BoardDisplay::inventory() const {
    return *GameScreens::inventoryView()->presenter;
}

MarketPresenter& BoardDisplay::market() const {
    return *GameScreens::gameplayScreen()->marketView->presenter;
}

ScoringRulesPresenter& BoardDisplay::scoringRules() const {
    return *GameScreens::gameplayScreen()->scoringRulesView->presenter;
}

void BoardDisplay::UpdatePlayerInfos() const {
    hud().UpdatePlayerInfos();
    inventory().UpdateFullInfoForPresentedPlayer();
}

void BoardDisplay::InstantRefreshMarket() const {
    market().RefreshMarket();
    CardAnimator::ReleaseMarketCardClones();
}

void BoardDisplay::UpdateCardsOfPresentedPlayer() const {
    inventory().UpdateInventoryForPresentedPlayer();
    gameplay().UpdatePaintingPreview();
}

void BoardDisplay::UpdateOptionsOfPresentedPlayer() const {
    hud().UpdateHudButtonsEnabled();
    gameplay().RefreshMoveStatus(GameFlow::presentedPlayer());
    scoringRules().UpdateCollectedRibbonsForPlayer(GameFlow::presentedPlayer());
}

void BoardDisplay::AnnouncePlayerOnTurn() const {
    if (!flow_.state.hasGameEnded()) {
        GameScreens::yourTurnNotificationScreen()->presenter->ShowPlayerOnTurnNotification();
    }
}

bool BoardDisplay::BuildAgain() const {
    if (flow_.isHeld()) {
        return false;
    }
    UIVarnel& root = *flow_.windows.gameplayWindow->parentVarnel;
    // Taken before anything closes, because the controls that hold this state are about to be
    // replaced. It is applied as the last step, when both the board and the reopened overlays
    // exist.
    const ControlStates typedAndScrolled = ControlStates::Of(root.node());
    const auto overlays = flow_.navigator.CloseToOpenAgain();
    if (!overlays) {
        return false;
    }
    // The copies that stood for cards of the old board go with it.
    CardAnimator::ReleaseMarketCardClones();
    root.FitWindowsToRoot();
    // Remembered before the new board is seeded, so that the board can be brought to the same
    // player. Complete() then jumps to the end of that change without playing it.
    const PlayerId presented = GameFlow::presentedPlayer();
    flow_.navigator.SeedBoard();
    gameplay().DisplayPlayerState(presented).Complete();
    hud().SetUp();
    // The new HUD has to be told of the waiting mode here. UpdateWaitingMode would not hide its
    // buttons, since it touches them only when the flag changes, and the flag has outlived the old
    // HUD.
    if (AppState::Gameplay::isInWaitingForOtherPlayerMode) {
        hud().SetHudButtonsVisible(/*isVisible=*/false, /*includeMenuButton=*/false);
        gameplay().SetWaitingForOpponentStatus();
    }
    flow_.navigator.OpenAgain(std::move(*overlays));
    typedAndScrolled.ApplyTo(root.node());
    return true;
}

void BoardDisplay::UpdateWaitingMode() const {
    const bool mustWait = flow_.controlInfo.isThisUserRestrictedToViewOnly();
    // exchange stores the new mode and returns the old one, so the buttons change only when the
    // mode does: false to true hides them, true to false shows them. The hint below is set on
    // every call while waiting, as the player waited for may be another one.
    if (std::exchange(AppState::Gameplay::isInWaitingForOtherPlayerMode, mustWait) != mustWait) {
        hud().SetHudButtonsVisible(!mustWait, /*includeMenuButton=*/false);
    }
    if (mustWait) {
        gameplay().SetWaitingForOpponentStatus();
    }
}
