#pragma once

#include "Controllers/AppState.h"
#include "GameModel/GameDependencies.h"
#include "KorvelUtilities/BGEngine/Model/Game.h"
#include "View/Scenes/GameScene/Director/BoardDisplay.h"
#include "View/Scenes/GameScene/Director/ComputerTurns.h"
#include "View/Scenes/GameScene/Director/GameEnding.h"
#include "View/Scenes/GameScene/Director/GameNavigator.h"
#include "View/Scenes/GameScene/Director/GameOpening.h"
#include "View/Scenes/GameScene/Director/GameSaver.h"
#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/Director/GameScreenFactory.h"
#include "View/Scenes/GameScene/Director/HumanTurn.h"
#include "View/Scenes/GameScene/Director/OnlineMerges.h"
#include "View/Scenes/GameScene/Director/OpponentReplay.h"
#include "View/Scenes/GameScene/Director/TurnAdvance.h"
#include "View/UIKit.h"

/// The director's collaborators, and what they share. The members refer to each other, so the record never moves.
///
/// Every turn ends in `advance`: a person's through `humanTurn`, a computer's through `computerTurns` and an online
/// opponent's through `onlineMerges`. The rules change the state at once; the animations follow under an input lock.
class GameFlow {
    // First, because the members below are built with it; `Stop` empties it while they are all still there.
    DisposeBag lifetime_;

public:
    GameFlow(GameSceneDirector& sceneDirector, std::shared_ptr<Game> shownGame, UIVarnel& uiVarnel);
    GameFlow(const GameFlow&) = delete;
    ~GameFlow() { Stop(); }

    /// Owns every animation and subscription that moves the game on.
    DisposeBag& lifetime() { return lifetime_; }
    /// Ends them all, for good.
    void Stop() { lifetime_.Dispose(); }
    bool isStopped() const { return lifetime_.isDisposed(); }

    /// Locks input until `token` ends, and makes online moves wait for it.
    void HoldWhile(Owner token);
    /// A sequence that holds from this call on, so that no frame between two animations takes input.
    Sequence CreateHoldingSequence();
    bool isHeld() const { return holdCount_ > 0; }

    static PlayerId presentedPlayer() { return AppState::Gameplay::presentedPlayerId.value(); }

    GameSceneDirector& director;
    const std::shared_ptr<Game> game;
    GameDependencies& rules = game->dependencies();
    const GameStateController& state = rules.gameStateController;
    const GameControlInfoSource& controlInfo = game->controlInfo();
    const GameWindows windows;

    GameScreenFactory screens{*this};
    GameNavigator navigator{*this};
    BoardDisplay board{*this};
    GameSaver saver{*game};
    GameOpening opening{*this};
    HumanTurn humanTurn{*this};
    ComputerTurns computerTurns{*this};
    OnlineMerges onlineMerges{*this};
    OpponentReplay replay{*this};
    TurnAdvance advance{*this};
    GameEnding ending{*this};

private:
    int holdCount_ = 0;
};
