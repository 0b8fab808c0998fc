/*
 * Checks weighted and best-option choices by drawing many times and comparing how often each index
 * comes up with the expected share. The generator is seeded with a fixed number, so the draws
 * repeat from run to run.
 */
#include "KorvelUtilities/Decisions/RandomDecisionMaker.h"

#include <gmock/gmock.h>

using KorvelUtilities::Base::Random;
using KorvelUtilities::Decisions::RandomDecisionMaker;
using testing::DoubleNear;
using testing::Pointwise;

namespace {

std::vector<double> Shares(std::size_t numberOfOptions, const auto& choose) {
    constexpr int draws = 4000;
    std::vector<double> shares(numberOfOptions);
    for (int draw = 0; draw < draws; ++draw) {
        shares.at(choose()) += 1.0 / draws;
    }
    return shares;
}

} // namespace

TEST(RandomDecisionMaker, DrawsInProportionToTheRaisedAndShiftedScores) {
    struct Case {
        std::vector<float> scores;
        bool positivesFirst;
        float power;
        std::vector<double> shares;
    };
    // For {-2, 0, 2} with power 2 the weights are 0, 0 + 2 = 2 and 4 + 2 = 6: raising comes before
    // shifting, since the other order would give 0.2 and 0.8. With positivesFirst, negative scores
    // weigh nothing while a positive one exists. If all weights are zero, the first option is
    // taken.
    const Case cases[] = {
        {{1, 3}, false, 1, {0.25, 0.75}},        {{1, 2}, false, 2, {0.2, 0.8}},         {{0, 5}, false, 0, {0.5, 0.5}},
        {{-2, 0, 2}, false, 2, {0, 0.25, 0.75}}, {{-2, 1, 3}, true, 1, {0, 0.25, 0.75}}, {{-3, -2}, true, 1, {0, 1}},
        {{0, 0, 0}, false, 4, {1, 0, 0}},        {{-5, -5}, false, 2, {1, 0}},
    };
    RandomDecisionMaker maker(Random(1));
    for (const Case& each : cases) {
        const auto choose = [&] { return maker.ChooseRandomOption(each.scores, each.positivesFirst, each.power); };
        EXPECT_THAT(Shares(each.scores.size(), choose), Pointwise(DoubleNear(0.03), each.shares))
            << testing::PrintToString(each.scores);
    }
}

TEST(RandomDecisionMaker, SharesTheBestEvenlyAndNeedsAnOption) {
    RandomDecisionMaker maker(Random(1));
    const std::vector<float> scores{2, 7, 7, 1};
    EXPECT_THAT(Shares(4, [&] { return maker.ChooseRandomBestOption(scores); }),
                Pointwise(DoubleNear(0.03), {0.0, 0.5, 0.5, 0.0}));

    EXPECT_THROW(maker.ChooseRandomBestOption({}), std::invalid_argument);
    EXPECT_THROW(maker.ChooseRandomOption({}, false, 2), std::invalid_argument);
}
