/*
 * Builds the tests that decide whether a player has earned an achievement. Each factory returns a
 * function that carries its own threshold and reads everything else from the game it is given.
 * Some tests look at the player's totals, while others ask whether one painting is enough on its
 * own, mostly through a shared helper.
 */
#include "Controllers/Achievement/AchievementConditions.h"

#include "GameModel/GameDependencies.h"
#include "GameModel/Gameplay/Calculators/PaintingModel.h"

#include <algorithm>
#include <numeric>

namespace AchievementConditions {

namespace {

using Ribbons = PerBadgeType<int>;

// The paintings are judged one at a time and never added up, so two paintings with three ribbons
// each do not meet a minimum of four. A player without paintings fails. The inner test is moved
// into the result, which may therefore outlive this call.
AchievementCondition SomePaintingEarns(std::function<bool(const Ribbons&)> isEnough) {
    return [isEnough = std::move(isEnough)](const GameDependencies& game, const PlayerId& playerId) {
        return std::ranges::any_of(
            game.gameStateController.PaintingsForPlayer(playerId), [&](const PaintingState& painting) {
                return isEnough(game.scoreCalculator.NumberOfBadgesPerPaintingForPlayer(playerId, painting));
            });
    };
}

} // namespace

AchievementCondition ScoreXPoints(int numberOfPoints) {
    return [=](const GameDependencies& game, const PlayerId& playerId) {
        return game.scoreCalculator.TotalScoreForPlayer(playerId) >= numberOfPoints;
    };
}

AchievementCondition ScoreXBadges(int numberOfBadges) {
    return [=](const GameDependencies& game, const PlayerId& playerId) {
        int ribbons = 0;
        for (const auto& [badgeType, earned] : game.scoreCalculator.NumberAndScorePerBadgeTypeForPlayer(playerId)) {
            // Adds up the ribbons of all badge types and leaves their points aside.
            ribbons += earned.ribbons;
        }
        return ribbons >= numberOfBadges;
    };
}

AchievementCondition ScoreXSilverBadges(int numberOfSilverBadges) {
    return [=](const GameDependencies& game, const PlayerId& playerId) {
        return game.scoreCalculator.SilverBadges(playerId) >= numberOfSilverBadges;
    };
}

AchievementCondition MaxOutAllScoringConditions() {
    return [](const GameDependencies& game, const PlayerId& playerId) {
        return std::ranges::all_of(game.gameStateController.activeScoringCards().values(),
                                   [&](const ScoringCardEntity* card) {
                                       // An empty Scoring Card place fails the whole condition,
                                       // and testing for it first keeps the null pointer from
                                       // being used.
                                       return card && game.scoreCalculator.BadgesForScoringCard(card, playerId) >=
                                                          card->model.maxNumberOfBadges();
                                   });
    };
}

AchievementCondition HaveXSameSymbolsOnASinglePainting(int numberOfSymbols, ArtCardIconElement element) {
    return [=](const GameDependencies& game, const PlayerId& playerId) {
        return std::ranges::any_of(
            game.gameStateController.PaintingsForPlayer(playerId), [&](const PaintingState& painting) {
                // Asks for the symbols of the painting as a whole, not of its separate cards, and
                // compares the number for this one Element.
                return PaintingModel::SymbolsOnPainting(painting).Count(element) >= numberOfSymbols;
            });
    };
}

AchievementCondition ScoreXBadgesWithASinglePainting(int numberOfBadges) {
    return SomePaintingEarns([=](const Ribbons& ribbons) {
        const auto counts = ribbons.values();
        // Silver is one of the badge types summed here, so 2 + 2 + 3 ribbons, the 3 being silver,
        // reach a minimum of 7.
        return std::reduce(counts.begin(), counts.end()) >= numberOfBadges;
    });
}

AchievementCondition ScoreXSilverBadgesWithASinglePainting(int numberOfSilverBadges) {
    return SomePaintingEarns(
        [=](const Ribbons& ribbons) { return ribbons.at(PointsBadgeType::Silver) >= numberOfSilverBadges; });
}

AchievementCondition MeetAllScoringConditionsWithASinglePainting() {
    return SomePaintingEarns([](const Ribbons& ribbons) {
        // Only the Scoring Card types are checked, so silver ribbons cannot make up for a type
        // without a ribbon.
        return std::ranges::all_of(GameConstants::scoringCardBadgeTypes,
                                   [&](PointsBadgeType badgeType) { return ribbons.at(badgeType) >= 1; });
    });
}

} // namespace AchievementConditions
