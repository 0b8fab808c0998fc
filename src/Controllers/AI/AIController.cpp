/*
 * Plays a seat's turn by taking a snapshot of the game, letting the decision maker turn it into a
 * list of moves, and carrying these out in order through the user action performer. PrepareTurn
 * and PerformDecisions are the two halves, and TakeTurn runs them back to back.
 */
#include "Controllers/AI/AIController.h"

#include "Controllers/AI/AIDecisionMaker.h"
#include "GameModel/GameDependencies.h"
#include "KorvelUtilities/Base/Types/CaseShouldNotOccurException.h"

#include <utility>

std::unique_ptr<AIController> AIController::Create(std::shared_ptr<GameDependencies> gameDependencies,
                                                   const PlayerId& controlledPlayerId, AIDifficulty aiDifficulty) {
    return std::make_unique<AIController>(std::move(gameDependencies), controlledPlayerId, aiDifficulty);
}

AIController::AIController(std::shared_ptr<GameDependencies> gameDependencies, const PlayerId& controlledPlayerId,
                           AIDifficulty aiDifficulty)
    : game_(std::move(gameDependencies)), controlledPlayerId_(controlledPlayerId),
      decisionMaker_(std::make_shared<AIDecisionMaker>(controlledPlayerId, aiDifficulty)) {}

AIController::TurnJob AIController::PrepareTurn() {
    // The state is fetched now, not when the job runs. Capturing the decision maker's shared
    // pointer instead of this keeps it alive after the controller is gone.
    return [decisionMaker = decisionMaker_, snapshot = game_->gameStateController.gameState()] {
        return decisionMaker->MakeDecisions(snapshot);
    };
}

void AIController::PerformDecisions(const Decisions& decisions) {
    for (const AIMoveDecision& decision : decisions) {
        PerformDecision(decision);
    }
}

void AIController::TakeTurn() {
    const TurnJob decide = PrepareTurn();
    PerformDecisions(decide());
}

void AIController::PerformDecision(const AIMoveDecision& decision) {
    switch (decision.type) {
    case AIMoveDecision::Type::TakeArtCard:
        // A decision to take a card must carry a position.
        return game_->userActionPerformer.TakeArtCard(decision.positionData.value(), controlledPlayerId_);
    case AIMoveDecision::Type::CreatePainting:
        return CreatePainting(decision);
    case AIMoveDecision::Type::EndTurn:
        return game_->userActionPerformer.EndTurn(controlledPlayerId_);
    }
    throw KorvelUtilities::Base::CaseShouldNotOccurException();
}

void AIController::CreatePainting(const AIMoveDecision& decision) {
    // The decision refers to cards by their place in the hand, so the live hand must still be in
    // the order of the snapshot.
    const PaintingCards cards = decision.CardsFrom(game_->gameStateController.ArtCardsForPlayer(controlledPlayerId_));
    // Read once, so that placing the cards and completing the painting address the same one.
    const int paintingIndex = game_->gameStateController.IndexOfPaintingInProgress(controlledPlayerId_);

    UserActionPerformer& actions = game_->userActionPerformer;
    actions.SetCardsForPaintingInProgress({{0, cards[0]}, {1, cards[1]}, {2, cards[2]}}, paintingIndex,
                                          controlledPlayerId_);
    actions.CompletePainting(cards, paintingIndex, controlledPlayerId_);
}
