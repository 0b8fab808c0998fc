#pragma once

#include "Controllers/EngineNames.h"
#include "Platform/Tweens/Tween.h"
#include "View/UICalculators/PaintingDataCalculator.h"
#include "View/UICalculators/PlayerUIInfoCalculator.h"

class GameplayScreen;
class GameSceneDirector;

/// Shows the board as one player sees it. The screen's inventory and Scoring Cards must have their presenters before
/// a player is displayed.
class GameplayPresenter {
public:
    GameplayPresenter(const GameDependencies& gameDependencies, GameSceneDirector& gameSceneDirector,
                      const GameControlInfoSource& gameControlInfoSource, PaintingDataCalculator paintingDataCalculator,
                      PlayerUIInfoCalculator playerUIInfoCalculator);

    void BindToScreen(GameplayScreen* screen);

    /// Displays the player to present, at once.
    void SetUp();

    /// The player becomes the presented one when the tween starts.
    Platform::Tween DisplayPlayerState(const PlayerId& playerId);
    void UpdatePaintingPreview();

    void SetWaitingForOpponentStatus();
    void RefreshMoveStatus(const PlayerId& playerOnTurn);

private:
    PaintingData PaintingInProgress(const PlayerId& playerId) const;

    const GameDependencies& game_;
    GameSceneDirector& director_;
    const GameControlInfoSource& controlInfo_;
    PaintingDataCalculator paintingDataCalculator_;
    PlayerUIInfoCalculator playerUIInfoCalculator_;
    GameplayScreen* screen_ = nullptr;
};
