/*
 * Puts a scripted turn in front of the general computer player. Each turn is decided afresh when
 * it is prepared: the script applies if its condition holds and its card can be taken, otherwise
 * the base class prepares the turn as usual.
 */
#include "Controllers/AI/TutorialAIController.h"

#include "GameModel/GameDependencies.h"

std::unique_ptr<AIController> TutorialAIController::Create(std::shared_ptr<GameDependencies> gameDependencies,
                                                           const PlayerId& controlledPlayerId,
                                                           AIDifficulty aiDifficulty,
                                                           ScriptCondition shouldFollowScript) {
    return std::make_unique<TutorialAIController>(std::move(gameDependencies), controlledPlayerId, aiDifficulty,
                                                  std::move(shouldFollowScript));
}

TutorialAIController::TutorialAIController(std::shared_ptr<GameDependencies> gameDependencies,
                                           const PlayerId& controlledPlayerId, AIDifficulty aiDifficulty,
                                           ScriptCondition shouldFollowScript)
    : AIController(std::move(gameDependencies), controlledPlayerId, aiDifficulty),
      shouldFollowScript_(std::move(shouldFollowScript)) {}

AIController::TurnJob TutorialAIController::PrepareTurn() {
    static constexpr auto scriptedCard = PositionData::MarketArtCard(/*columnIndex=*/2, /*rowIndex=*/0);
    // Both checks run here and not inside the returned job. The job captures nothing and reads no
    // game state, so it can run later or elsewhere. Checking the rules keeps the script from
    // asking for a card the player may not take.
    if (shouldFollowScript_() &&
        game().actionPermissibilityCalculator.CanTakeArtCard(controlledPlayerId(), scriptedCard)) {
        return [] { return Decisions{AIMoveDecision::TakeArtCard(scriptedCard), AIMoveDecision::EndTurn()}; };
    }
    return AIController::PrepareTurn();
}
