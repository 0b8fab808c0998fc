/*
 * Chooses an index from a list of scores, by a weighted draw or by an even draw among those tied
 * for the top. The weighted path filters and raises the scores, lets the roulette wheel pick a
 * weight, and maps its answer back to the caller's index. Both paths draw from the same random
 * source.
 */
#include "KorvelUtilities/Decisions/RandomDecisionMaker.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace KorvelUtilities::Decisions {

namespace {

void RequireOptions(std::span<const float> evaluations) {
    if (evaluations.empty()) {
        throw std::invalid_argument("There is no option to choose from");
    }
}

bool IsNegative(float score) {
    return score < 0;
}

// Negative scores stay as they are: a power of 2 would turn -3 into 9, and a fractional one would
// give NaN.
float Raised(float score, float power) {
    return IsNegative(score) ? score : static_cast<float>(std::pow(double{score}, double{power}));
}

} // namespace

RandomDecisionMaker::RandomDecisionMaker(Base::Random random) : random_(std::move(random)) {}

std::size_t RandomDecisionMaker::ChooseRandomOption(std::span<const float> evaluations,
                                                    bool positiveOptionsHavePrecedence, float powerModifier) {
    RequireOptions(evaluations);
    // If all scores are negative none is skipped, so the wheel gets at least one weight. Zero does
    // not count as negative.
    const bool skipNegatives = positiveOptionsHavePrecedence && !std::ranges::all_of(evaluations, IsNegative);

    std::vector<std::size_t> candidates;
    std::vector<float> weights;
    for (std::size_t index = 0; index < evaluations.size(); ++index) {
        if (!skipNegatives || !IsNegative(evaluations[index])) {
            candidates.push_back(index);
            weights.push_back(Raised(evaluations[index], powerModifier));
        }
    }
    // The wheel answers a place among the candidates, which differs from the original index once
    // something was skipped.
    return candidates[ChooseWithRouletteWheel(std::move(weights))];
}

std::size_t RandomDecisionMaker::ChooseRandomBestOption(std::span<const float> evaluations) {
    RequireOptions(evaluations);
    const float bestScore = std::ranges::max(evaluations);

    std::vector<std::size_t> best;
    for (std::size_t index = 0; index < evaluations.size(); ++index) {
        if (evaluations[index] == bestScore) {
            best.push_back(index);
        }
    }
    return best.at(static_cast<std::size_t>(random_.Next(0, static_cast<int>(best.size()))));
}

std::size_t RandomDecisionMaker::ChooseWithRouletteWheel(std::vector<float> weights) {
    // Shifting by the lowest weight leaves none below 0: -3, -1 and 2 become 0, 2 and 5.
    if (const float lowest = std::ranges::min(weights); IsNegative(lowest)) {
        for (float& weight : weights) {
            weight -= lowest;
        }
    }
    const auto total = static_cast<float>(std::accumulate(weights.begin(), weights.end(), 0.0));
    const double draw = random_.NextDouble() * double{total};

    float runningSum = 0;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        runningSum += weights[index];
        // With weights 1, 3 and 2, a draw of 3.5 passes 1 and stops at 4, giving index 1.
        if (draw <= double{runningSum}) {
            return index;
        }
    }
    // Rounding can leave the last running sum just short of the total.
    return weights.size() - 1;
}

} // namespace KorvelUtilities::Decisions
