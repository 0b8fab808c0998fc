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
    if (!state.HasAbandonedGame(owner)) {
        for (const PaintingState& painting : state.CompletedPaintingsForPlayer(owner)) {
            paintings.push_back(PaintingModel::SymbolsOnPainting(painting));
        }
    }
    return paintings;
}

RibbonsAndPoints CardScore(const ScoringCardEntity* card, std::span<const VisibleSymbols> paintings) {
    if (card == nullptr) {
        return {};
    }
    int ribbons = 0;
    for (const VisibleSymbols& painting : paintings) {
        ribbons += RibbonCounter::Ribbons(card->model.condition, painting);
    }
    return {std::min(ribbons, card->model.maxNumberOfBadges()), card->model.PointsForNumberOfBadges(ribbons)};
}

RibbonsAndPoints SilverScore(std::span<const VisibleSymbols> paintings) {
    int ribbons = 0;
    for (const VisibleSymbols& painting : paintings) {
        ribbons += RibbonCounter::SilverRibbons(painting);
    }
    return {ribbons, ribbons * GameConstants::valueOfSilverBadge};
}

} // namespace

ScoreCalculator::ScoreCalculator(const GameStateController& gameStateController) : state_(gameStateController) {}

int ScoreCalculator::BadgesForScoringCard(const ScoringCardEntity* scoringCard, const PlayerId& owner) const {
    return CardScore(scoringCard, ScoringPaintings(state_, owner)).ribbons;
}

int ScoreCalculator::SilverBadges(const PlayerId& owner) const {
    return SilverScore(ScoringPaintings(state_, owner)).ribbons;
}

PerBadgeType<RibbonsAndPoints> ScoreCalculator::NumberAndScorePerBadgeTypeForPlayer(const PlayerId& playerId) const {
    const std::vector<VisibleSymbols> paintings = ScoringPaintings(state_, playerId);
    PerBadgeType<RibbonsAndPoints> scores;
    for (const auto& [badgeType, card] : state_.activeScoringCards()) {
        scores[badgeType] = CardScore(card, paintings);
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
    // An empty painting meets no condition.
    const VisibleSymbols symbols =
        state_.HasAbandonedGame(playerId) ? VisibleSymbols{} : PaintingModel::SymbolsOnPainting(painting);

    PerBadgeType<int> ribbons;
    for (const auto& [badgeType, card] : state_.activeScoringCards()) {
        ribbons[badgeType] = card == nullptr ? 0 : RibbonCounter::Ribbons(card->model.condition, symbols);
    }
    ribbons[PointsBadgeType::Silver] = RibbonCounter::SilverRibbons(symbols);
    return ribbons;
}

std::vector<PlayerScoreData> ScoreCalculator::CalculateWinners() const {
    std::vector<PlayerScoreData> ranking = OrderPlayersByScore();
    const PlayerScoreData leader = ranking.at(0);
    std::erase_if(ranking, [&](const PlayerScoreData& line) {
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
    std::ranges::stable_sort(ranking, std::greater{}, [this](const PlayerScoreData& line) {
        return std::tuple(!state_.HasAbandonedGame(line.playerId), line.score, line.inspirationTokens);
    });
    return ranking;
}
