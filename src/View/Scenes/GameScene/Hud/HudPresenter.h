#pragma once

#include "Controllers/EngineNames.h"
#include "View/UICalculators/PlayerUIInfoCalculator.h"
#include "View/UIKit.h"

class GameSceneDirector;
class HudScreen;
class VarnelSettingsStore;

/// Fills the top bar from the game, and is the director's handle on all that the bar shows.
class HudPresenter {
public:
    HudPresenter(std::shared_ptr<Game> game, PlayerUIInfoCalculator playerUIInfoCalculator, GameSceneDirector& director,
                 const VarnelSettingsStore& settingsStore);

    void BindToScreen(HudScreen* screen);

    /// Once, when a player is presented.
    void SetUp();

    /// The turn buttons are there only while turns do not end by themselves.
    void UpdateEndTurnAndResetVisible();

    // By what the rules allow the presented player.
    Tween UpdateEndTurnButtonEnabled();
    Tween UpdateResetTurnButtonEnabled();
    void UpdateHudButtonsEnabled();

    void SetHudButtonsEnabled(bool isEnabled);
    void SetHudButtonsVisible(bool isVisible, bool includeMenuButton);

    void UpdatePlayerInfos();
    void UpdatePlayerOnTurn();
    void UpdateAbandonedPlayers();

    /// Off freezes the clock, for while the bar still shows a turn that has ended.
    void SetTimerUpdatesEnabled(bool isEnabled) { areTimerUpdatesEnabled_ = isEnabled; }

private:
    void HandleInput();

    /// Null unless clocks are running.
    OnlineGame* timedGame() const;
    void UpdateTimer();

    std::shared_ptr<Game> game_;
    GameDependencies& gameDependencies_;
    PlayerUIInfoCalculator playerUIInfoCalculator_;
    GameSceneDirector& director_;
    const VarnelSettingsStore& settingsStore_;
    HudScreen* screen_ = nullptr;
    bool areTimerUpdatesEnabled_ = true;
};
