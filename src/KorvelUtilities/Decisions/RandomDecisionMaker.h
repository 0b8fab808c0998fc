#pragma once

#include "KorvelUtilities/Base/System/Random.h"

#include <cstddef>
#include <span>
#include <vector>

namespace KorvelUtilities::Decisions {

/// Picks one of several scored options (higher is better) and answers its index. With no options it
/// throws `std::invalid_argument`. Not thread-safe.
class RandomDecisionMaker {
public:
    explicit RandomDecisionMaker(Base::Random random);

    /// Draws in proportion to the scores. Those that are not negative are first raised to
    /// `powerModifier`, so a higher power is greedier. With `positiveOptionsHavePrecedence`, a
    /// negative option is drawn only when there is no other.
    std::size_t ChooseRandomOption(std::span<const float> evaluations, bool positiveOptionsHavePrecedence,
                                   float powerModifier);

    /// Draws evenly among the options that share the highest score.
    std::size_t ChooseRandomBestOption(std::span<const float> evaluations);

private:
    std::size_t ChooseWithRouletteWheel(std::vector<float> weights);

    Base::Random random_;
};

} // namespace KorvelUtilities::Decisions
