/*
 * Builds the scores in layers. ScoringPaintings turns a player's completed paintings into symbols,
 * ScoreOnCard and SilverScore add up their ribbons and convert them into points,
 * TotalScoreForPlayer sums the points, and OrderPlayersByScore ranks the table by the totals.
 * Queries about a single painting go through ScoringSymbols instead and stop at the ribbon count.
 * Both of these entry helpers check whether the player has left, so a new query should start from
 * one of them.
 */
#include "GameModel/Gameplay/Calculators/ScoreCalculator.h"

#include "GameModel/Domain/ScoringCard/ScoringCardEntity.h"
#include "GameModel/Gameplay/Calculators/RibbonCounter.h"
#include "GameModel/State/GameStateController/GameStateController.h"

#include <algorithm>
#include <functional>
#include <span>
#include <tuple>

namespace {

/// What the paintings that count for a player show.
std::vector<VisibleSymbols> ScoringPaintings(const GameStateController& state, const PlayerId& owner) {
    std::vector<VisibleSymbols> paintings;
    // A player who has left gets an empty list, so the ribbon sums built on it come to 0 without a
    // check of their own.
    if (!state.HasAbandonedGame(owner)) {
        for (const PaintingState& painting : state.CompletedPaintingsForPlayer(owner)) {
            paintings.push_back(PaintingModel::SymbolsOnPainting(painting));
        }
    }
    return paintings;
}

/// For a player who has left, an empty painting, which meets no condition.
VisibleSymbols ScoringSymbols(const GameStateController& state, const PaintingState& painting, const PlayerId& owner) {
    return state.HasAbandonedGame(owner) ? VisibleSymbols{} : PaintingModel::SymbolsOnPainting(painting);
}

int RibbonsOnCard(const ScoringCardEntity* card, const VisibleSymbols& painting) {
    return card == nullptr ? 0 : RibbonCounter::Ribbons(card->model.condition, painting);
}

RibbonsAndPoints ScoreOnCard(const ScoringCardEntity* card, std::span<const VisibleSymbols> paintings) {
    if (card == nullptr) {
        return {};
    }
    int ribbons = 0;
    for (const VisibleSymbols& painting : paintings) {
        ribbons += RibbonsOnCard(card, painting);
    }
    // The cap applies to the sum over the paintings, not to a single one: with a maximum of 4,
    // paintings worth 3 and 2 are reported as 4 ribbons. The points lookup receives the uncapped
    // 5, so PointsForNumberOfBadges has to accept numbers above the maximum.
    return {std::min(ribbons, card->model.maxNumberOfBadges()), card->model.PointsForNumberOfBadges(ribbons)};
}

RibbonsAndPoints SilverScore(std::span<const VisibleSymbols> paintings) {
    int ribbons = 0;
    for (const VisibleSymbols& painting : paintings) {
        ribbons += RibbonCounter::SilverRibbons(painting);
    }
    // Silver has no card and therefore no maximum.
    return {ribbons, ribbons * GameConstants::valueOfSilverBadge};
}

} // namespace

ScoreCalculator::ScoreCalculator(const GameStateController& gameStateController) : state_(gameStateController) {}

int ScoreCalculator::BadgesForScoringCard(const ScoringCardEntity* scoringCard, const PlayerId& owner) const {
    return ScoreOnCard(scoringCard, ScoringPaintings(state_, owner)).ribbons;
}

int ScoreCalculator::SilverBadges(const PlayerId& owner) const {
    return SilverScore(ScoringPaintings(state_, owner)).ribbons;
}

PerBadgeType<RibbonsAndPoints> ScoreCalculator::NumberAndScorePerBadgeTypeForPlayer(const PlayerId& playerId) const {
    // Computed once and reused for the cards and for Silver, as the visible symbols do not depend
    // on the card.
    const std::vector<VisibleSymbols> paintings = ScoringPaintings(state_, playerId);
    PerBadgeType<RibbonsAndPoints> scores;
    for (const auto& [badgeType, card] : state_.activeScoringCards()) {
        // A null card still gets its entry, with zero ribbons and points.
        scores[badgeType] = ScoreOnCard(card, paintings);
    }
    scores[PointsBadgeType::Silver] = SilverScore(paintings);
    return scores;
}

int ScoreCalculator::TotalScoreForPlayer(const PlayerId& playerId) const {
    int total = 0;
    for (const auto& [badgeType, score] : NumberAndScorePerBadgeTypeForPlayer(playerId)) {
        total += score.points;
    }
    return total;
}

PerBadgeType<int> ScoreCalculator::NumberOfBadgesPerPaintingForPlayer(const PlayerId& playerId,
                                                                      const PaintingState& painting) const {
    const VisibleSymbols symbols = ScoringSymbols(state_, painting, playerId);
    PerBadgeType<int> ribbons;
    for (const auto& [badgeType, card] : state_.activeScoringCards()) {
        ribbons[badgeType] = RibbonsOnCard(card, symbols);
    }
    ribbons[PointsBadgeType::Silver] = RibbonCounter::SilverRibbons(symbols);
    return ribbons;
}

std::vector<PlayerScoreData> ScoreCalculator::CalculateWinners() const {
    std::vector<PlayerScoreData> ranking = OrderPlayersByScore();
    // A copy, not a reference: erase_if shifts the elements of the ranking while the lambda is
    // still comparing with the leader. With no players at the table, at(0) throws
    // std::out_of_range.
    const PlayerScoreData leader = ranking.at(0);
    std::erase_if(ranking, [&](const PlayerScoreData& line) {
        // Those still playing are ranked first, so a leader who has left means that everybody has,
        // and this check then empties the list.
        return state_.HasAbandonedGame(line.playerId) || line.score != leader.score ||
               line.inspirationTokens != leader.inspirationTokens;
    });
    return ranking;
}

std::vector<PlayerScoreData> ScoreCalculator::OrderPlayersByScore() const {
    std::vector<PlayerScoreData> ranking;
    for (const PlayerId& player : state_.playersInTableOrder()) {
        ranking.push_back({player, TotalScoreForPlayer(player), state_.InspirationTokensForPlayer(player)});
    }
    // Reversed, so that a full tie leaves the later seat in front.
    std::ranges::reverse(ranking);
    // The tuple compares left to right and std::greater puts larger values first: still playing
    // before having left, then the score, then the tokens. At 12 points each, 3 tokens rank above
    // 1. The sort must be stable, or full ties would lose the order set by the reversal.
    std::ranges::stable_sort(ranking, std::greater{}, [this](const PlayerScoreData& line) {
        return std::tuple(!state_.HasAbandonedGame(line.playerId), line.score, line.inspirationTokens);
    });
    return ranking;
}

// Uses the same sums as BadgesForScoringCard but returns the points instead of the capped ribbons.
int ScoreCalculator::CardScore(const ScoringCardEntity* scoringCard, const PlayerId& owner) const {
    return ScoreOnCard(scoringCard, ScoringPaintings(state_, owner)).points;
}

int ScoreCalculator::BadgesForPainting(const ScoringCardEntity* scoringCard, const PaintingState& painting,
                                       const PlayerId& owner) const {
    return RibbonsOnCard(scoringCard, ScoringSymbols(state_, painting, owner));
}

int ScoreCalculator::SilverBadgesForPainting(const PaintingState& painting, const PlayerId& owner) const {
    return RibbonCounter::SilverRibbons(ScoringSymbols(state_, painting, owner));
}
