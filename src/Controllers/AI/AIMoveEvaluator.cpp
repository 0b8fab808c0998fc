/*
 * Scores a computer player's two kinds of options against the active Scoring Cards: an estimate
 * through CardPreferences for a market card, the real change in points for a painting. Both only
 * read the game, which is held by reference, so it must outlive the evaluator and already hold the
 * state to be judged.
 */
#include "Controllers/AI/AIMoveEvaluator.h"

#include "Controllers/AI/CardPreferences.h"
#include "GameModel/GameDependencies.h"

#include <utility>

namespace {

constexpr float valuePerToken = 0.1F;

} // namespace

float AIMoveEvaluator::CombinePreferences(std::span<const Preference> preferences) {
    float weightedSum = 0;
    float totalWeight = 0;
    for (const auto& [value, weight] : preferences) {
        weightedSum += value * weight;
        totalWeight += weight;
    }
    // Values 1 and 0.5 with weights 3 and 1 give 3.5 / 4 = 0.875. An empty list has no weight, so
    // it breaks the precondition too.
    return weightedSum / totalWeight;
}

AIMoveEvaluator::AIMoveEvaluator(const GameDependencies& gameDependencies, PlayerId controlledPlayerId)
    : game_(gameDependencies), playerId_(std::move(controlledPlayerId)) {}

float AIMoveEvaluator::EvaluateTakeArtCard(const ArtCardEntity& takenArtCard, int spentInspirationTokens,
                                           int earnedInspirationTokens) const {
    const CardPreferences preferences(takenArtCard, game_.gameStateController.ArtCardsForPlayer(playerId_));
    const float tokenValue = valuePerToken * static_cast<float>(earnedInspirationTokens - spentInspirationTokens);

    float value = 0;
    // The token value is added once per open Scoring Card: a net gain of two tokens with three
    // open cards adds 3 * 0.2 = 0.6.
    for (const auto& [badgeType, card] : game_.gameStateController.activeScoringCards()) {
        if (card != nullptr &&
            game_.scoreCalculator.BadgesForScoringCard(card, playerId_) < card->model.maxNumberOfBadges()) {
            value += preferences.ValueFor(card->model);
            value += tokenValue;
        }
    }
    return value;
}

float AIMoveEvaluator::EvaluateCreatePainting(const PaintingState& painting) const {
    const auto added = game_.scoreCalculator.NumberOfBadgesPerPaintingForPlayer(playerId_, painting);
    const auto earned = game_.scoreCalculator.NumberAndScorePerBadgeTypeForPlayer(playerId_);

    int gain = added.at(PointsBadgeType::Silver) * GameConstants::valueOfSilverBadge;
    for (const auto& [badgeType, card] : game_.gameStateController.activeScoringCards()) {
        if (card != nullptr) {
            const auto [ribbons, points] = earned.at(badgeType);
            // The lookup takes a total, so the points already earned are taken off to leave the
            // increase.
            gain += card->model.PointsForNumberOfBadges(ribbons + added.at(badgeType)) - points;
        }
    }
    return static_cast<float>(gain);
}
