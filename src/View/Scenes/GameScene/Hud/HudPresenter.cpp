/*
 * Connects the top bar to the game in both directions: taps go to the director, and the game's
 * state goes to the screen whenever an Update method is called. BindToScreen must come first and
 * SetUp next, as the rest writes to the stored screen. The turn buttons are enabled by what the
 * presented player may do, while the clock follows the player on turn.
 */
#include "View/Scenes/GameScene/Hud/HudPresenter.h"

#include "Controllers/AppState.h"
#include "Controllers/Store/VarnelSettingsStore.h"
#include "GameModel/GameDependencies.h"
#include "KorvelUtilities/BGEngine/Model/OnlineGame.h"
#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/Hud/HudScreen.h"
#include "View/Scenes/GameScene/Tutorial/TutorialManager.h"
#include "View/Scenes/GameScene/Tutorial/TutorialStepInfo.h"

namespace {

// value() throws while no player is presented.
PlayerId presentedPlayer() {
    return AppState::Gameplay::presentedPlayerId.value();
}

} // namespace

// The dependencies must come from game_, which is declared and so initialized first: the parameter
// has been moved from by then.
HudPresenter::HudPresenter(std::shared_ptr<Game> game, PlayerUIInfoCalculator playerUIInfoCalculator,
                           GameSceneDirector& director, const VarnelSettingsStore& settingsStore)
    : game_(std::move(game)), gameDependencies_(game_->dependencies()),
      playerUIInfoCalculator_(std::move(playerUIInfoCalculator)), director_(director), settingsStore_(settingsStore) {}

void HudPresenter::BindToScreen(HudScreen* screen) {
    screen_ = screen;
    screen->presenter = this;
    HandleInput();
}

// Subscribes anew on each call, so binding the same screen twice would handle each tap twice.
void HudPresenter::HandleInput() {
    screen_->endTurnTapped().Subscribe(screen_, [this] { director_.EndTurnTappedInteraction(); });
    screen_->resetTurnTapped().Subscribe(screen_, [this] {
        // The callback is handed over, not run here, and captures the director instead of the
        // presenter, so it does not depend on the presenter's lifetime.
        director_.ResetTurnInteraction([&director = director_] { director.ResetTurnConfirmedInteraction(); });
    });
    screen_->playerTapped().Subscribe(
        screen_, [this](const PlayerId& playerId) { director_.PreviewOpponentInteraction(playerId); });
    screen_->showMenuTapped().Subscribe(screen_, [this] { director_.OpenMenuInteraction(); });
}

void HudPresenter::SetUp() {
    screen_->SetUp(playerUIInfoCalculator_.CreateAllPlayersUIInfo(), game_->controlInfo().playerOnTurn());
    UpdateEndTurnAndResetVisible();
    // Completing the tweens puts the buttons in their final state at once, without animation.
    UpdateEndTurnButtonEnabled().Complete();
    UpdateResetTurnButtonEnabled().Complete();
    UpdatePlayerOnTurn();
    UpdateAbandonedPlayers();

    // Decided once: a game without a running clock at this point gets no ticks. The flag is read
    // at each half-second tick, so updates can pause and resume on the same subscription.
    if (timedGame()) {
        Interval(0.5).Where([this] { return areTimerUpdatesEnabled_; }).Subscribe(screen_, [this] { UpdateTimer(); });
    }
}

void HudPresenter::UpdateEndTurnAndResetVisible() {
    const bool endsByItself =
        TutorialManager::isInTutorial() ? TutorialStepInfo::ShouldAutoEndTurn() : settingsStore_.autoEndTurn();
    screen_->UpdateEndTurnAndResetVisible(!endsByItself);
}

Tween HudPresenter::UpdateEndTurnButtonEnabled() {
    return screen_->UpdateEndTurnButtonEnabled(
        gameDependencies_.actionPermissibilityCalculator.CanEndTurn(presentedPlayer()));
}

Tween HudPresenter::UpdateResetTurnButtonEnabled() {
    return screen_->resetTurnButton->SetEnabled(
        gameDependencies_.actionPermissibilityCalculator.CanResetTurn(presentedPlayer()));
}

void HudPresenter::UpdateHudButtonsEnabled() {
    UpdateEndTurnButtonEnabled();
    UpdateResetTurnButtonEnabled();
    UpdateEndTurnAndResetVisible();
}

// Passes over the rules; the state lasts until one of the Update methods for these buttons works
// it out again.
void HudPresenter::SetHudButtonsEnabled(bool isEnabled) {
    screen_->UpdateEndTurnButtonEnabled(isEnabled);
    screen_->resetTurnButton->SetEnabled(isEnabled);
}

void HudPresenter::SetHudButtonsVisible(bool isVisible, bool includeMenuButton) {
    screen_->endTurnButton->SetVisible(isVisible);
    screen_->resetTurnButton->SetVisible(isVisible);
    if (includeMenuButton) {
        screen_->mainMenuButton->SetVisible(isVisible);
    }
}

void HudPresenter::UpdatePlayerInfos() {
    screen_->UpdateInspirationTokens(playerUIInfoCalculator_.CreateAllPlayersUIInfo());
}

void HudPresenter::UpdatePlayerOnTurn() {
    screen_->UpdatePlayerOnTurn(game_->controlInfo().playerOnTurn(), /*showTimer=*/timedGame() != nullptr);
    // Called directly, so the clock is refreshed here even while SetTimerUpdatesEnabled holds back
    // the ticks.
    UpdateTimer();
}

void HudPresenter::UpdateAbandonedPlayers() {
    screen_->UpdateAbandonedPlayers(gameDependencies_.gameStateController.playersAbandonedGame());
}

OnlineGame* HudPresenter::timedGame() const {
    auto* game = dynamic_cast<OnlineGame*>(game_.get());
    const bool isRunning = !gameDependencies_.gameStateController.hasGameEnded();
    // The cast gives null for a game that is not online, and the && keeps info() from being called
    // on it.
    return game && isRunning && game->info().apiGameState()->configuration.timer ? game : nullptr;
}

void HudPresenter::UpdateTimer() {
    if (const OnlineGame* game = timedGame()) {
        const PlayerId playerOnTurn = game->controlInfo().playerOnTurn();
        const APIClockState clock = game->mechanism().TimeRemainingForPlayer(playerOnTurn);
        screen_->UpdatePlayerTimer(playerOnTurn, clock.secondsLeft, clock.reserveSecondsLeft);
    }
}
