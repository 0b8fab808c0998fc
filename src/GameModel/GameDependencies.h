#pragma once

#include "GameModel/Domain/Events/GameEventRegistrar.h"
#include "GameModel/Domain/GameEntities.h"
#include "GameModel/Gameplay/Calculators/ActionPermissibilityCalculator.h"
#include "GameModel/Gameplay/Calculators/GameProgressCalculator.h"
#include "GameModel/Gameplay/Calculators/PlayerInfoCalculator.h"
#include "GameModel/Gameplay/Calculators/ScoreCalculator.h"
#include "GameModel/Gameplay/Performers/CardPositioner.h"
#include "GameModel/Gameplay/Performers/GameProgressAdvancer.h"
#include "GameModel/Gameplay/Performers/Treasury.h"
#include "GameModel/Gameplay/Performers/UserActionPerformer.h"
#include "GameModel/Gameplay/RulesVariant.h"
#include "GameModel/Gameplay/SetupController.h"
#include "GameModel/State/GameStateController/GameStateController.h"

#include <memory>
#include <vector>

/// The rules of one game, wired around the holder of its state. The members refer to each other,
/// so the bundle never moves.
class GameDependencies {
public:
    /// Holds no state until one is infused.
    static std::shared_ptr<GameDependencies> Create();

    /// A side table for looking at, or playing on from, a state of another bundle. It shares that
    /// game's cards and leaves the game itself untouched.
    static std::shared_ptr<GameDependencies> Create(std::shared_ptr<const GameState> gameState);

    static std::shared_ptr<GameDependencies> CreateAndSetUpNewGame(const std::vector<PlayerId>& playerIds,
                                                                   const ScoringCardPicks& selectedScoringCards = {},
                                                                   bool isTutorial = false);

    GameDependencies(const GameDependencies&) = delete;

    void InfuseState(std::shared_ptr<const GameState> gameState);
    void InfuseState(GameState gameState);

    const std::shared_ptr<const GameEntities> gameEntities;
    GameStateController gameStateController;
    GameEventRegistrar gameEventRegistrar;

    const RulesVariant rulesVariant{gameStateController};
    const PlayerInfoCalculator playerInfoCalculator{gameStateController};
    const ActionPermissibilityCalculator actionPermissibilityCalculator{gameStateController, playerInfoCalculator};
    const GameProgressCalculator gameProgressCalculator{gameStateController};
    const ScoreCalculator scoreCalculator{gameStateController};

    CardPositioner cardPositioner{gameStateController};
    Treasury treasury{gameStateController, gameEventRegistrar};
    GameProgressAdvancer gameProgressAdvancer{gameStateController, gameEventRegistrar, gameProgressCalculator,
                                              cardPositioner, rulesVariant};
    UserActionPerformer userActionPerformer{gameStateController, gameProgressAdvancer, gameEventRegistrar, treasury,
                                            cardPositioner};

private:
    explicit GameDependencies(std::shared_ptr<const GameEntities> entities);
};
