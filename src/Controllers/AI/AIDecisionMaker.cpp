/*
 * Chooses a computer player's turn by listing the permitted moves in a tried-out copy of the game,
 * giving each a value and drawing one by difficulty. A turn is one action, a card taken or a
 * painting made, followed by the end of the turn.
 */
#include "Controllers/AI/AIDecisionMaker.h"

#include "GameModel/GameDependencies.h"
#include "GameModel/Gameplay/Calculators/MarketCalculator.h"

#include <utility>

using KorvelUtilities::BGEngine::AIDifficulty;

namespace {

// The power to which the values of the options are raised before one is drawn.
constexpr float easyGreed = 2;
// For options worth 1 and 2, power 2 gives 1 and 4 while power 4 gives 1 and 16, so medium favours
// the better one more strongly.
constexpr float mediumGreed = 4;

} // namespace

// Both lists grow together, so an index chosen from values also fits decisions.
void AIDecisionMaker::Options::Add(const AIMoveDecision& decision, float value) {
    decisions.push_back(decision);
    values.push_back(value);
}

// The evaluator is built from utils_, so the class must declare utils_ before it: members are
// initialised in order of declaration.
AIDecisionMaker::AIDecisionMaker(const PlayerId& controlledPlayerId, AIDifficulty aiDifficulty)
    : playerId_(controlledPlayerId), difficulty_(aiDifficulty),
      moveEvaluator_(utils_.tryoutDependencies(), controlledPlayerId),
      randomDecisionMaker_(KorvelUtilities::Base::Random::FromDevice()) {}

std::vector<AIMoveDecision> AIDecisionMaker::MakeDecisions(std::shared_ptr<const GameState> gameState) {
    Options options;
    utils_.TryOut(std::move(gameState), [&](const GameDependencies& game) {
        const bool canTakeCard = game.actionPermissibilityCalculator.CanPerformMarketAction(playerId_);
        // Values are worked out inside the callback because the evaluator was built on the same
        // try-out dependencies. Paintings are considered only when no market action is permitted.
        options = canTakeCard ? MarketOptions(game) : PaintingOptions(game);
    });
    // There must be at least one option, as the chosen index is used directly.
    return {options.decisions[Choose(options.values)], AIMoveDecision::EndTurn()};
}

AIDecisionMaker::Options AIDecisionMaker::MarketOptions(const GameDependencies& game) const {
    Options options;
    for (int column = 0; column < GameConstants::numberOfCardsInMarket; ++column) {
        const PositionData position = PositionData::MarketArtCard(column, 0);
        const auto [card, tokensOnCard] = game.gameStateController.MarketSlotStateForPosition(position);
        // An empty slot has no card, so the null check has to precede the dereference below.
        if (card != nullptr && game.actionPermissibilityCalculator.CanTakeArtCard(playerId_, position)) {
            const int price = MarketCalculator::InspirationTokensToExpend(position);
            options.Add(AIMoveDecision::TakeArtCard(position),
                        moveEvaluator_.EvaluateTakeArtCard(*card, price, tokensOnCard));
        }
    }
    return options;
}

AIDecisionMaker::Options AIDecisionMaker::PaintingOptions(const GameDependencies& game) const {
    const std::vector<const ArtCardEntity*> hand = game.gameStateController.ArtCardsForPlayer(playerId_);
    Options options;
    for (std::size_t bottom = 0; bottom < hand.size(); ++bottom) {
        for (std::size_t middle = 0; middle < hand.size(); ++middle) {
            for (std::size_t top = 0; top < hand.size(); ++top) {
                // One card can't fill two layers, but order counts: three cards give 6 options,
                // four give 24, and fewer than three give none.
                if (bottom != middle && bottom != top && middle != top) {
                    const AIMoveDecision decision = AIMoveDecision::CreatePainting({bottom, middle, top});
                    options.Add(decision,
                                moveEvaluator_.EvaluateCreatePainting({.artCards = decision.CardsFrom(hand)}));
                }
            }
        }
    }
    return options;
}

std::size_t AIDecisionMaker::Choose(const std::vector<float>& values) {
    if (difficulty_ == AIDifficulty::Hard) {
        return randomDecisionMaker_.ChooseRandomBestOption(values);
    }
    // Hard has already returned; every level other than Medium uses the easy power.
    const float greed = difficulty_ == AIDifficulty::Medium ? mediumGreed : easyGreed;
    return randomDecisionMaker_.ChooseRandomOption(values, /*positiveOptionsHavePrecedence=*/false, greed);
}
