/*
 * Turns the symbols of one painting into a number of ribbons. Ribbons lets std::visit choose the
 * Count overload for the rule that the condition holds, so a new kind of rule needs a matching
 * overload here. Some rules pay at most one ribbon and others can pay several times; the two rules
 * about pairs share MostPairs and differ in the test they pass to it.
 */
#include "GameModel/Gameplay/Calculators/RibbonCounter.h"

#include <algorithm>
#include <limits>

namespace RibbonCounter {

namespace {

/// The most pairs of a swatch of `first` and a swatch of `second` that `canPair` allows, using none
/// twice. Pairing greedily is not enough: it can use up the only partner of a later symbol.
int MostPairs(ColorSet first, ColorSet second, const auto& canPair) {
    if (first.empty() || second.empty()) {
        return 0;
    }
    const ArtCardColor color = *first.begin();
    first.Remove(color);

    // Tries leaving this swatch unpaired, then pairing it with each allowed partner, and keeps the
    // best. Take neighbours as the test, first in swatches 2 and 4, second in 1 and 3: pairing 2
    // with 3 strands 4 and gives 1, while pairing 2 with 1 leaves 3 for 4 and gives 2.
    int most = MostPairs(first, second, canPair);
    for (const ArtCardColor partner : second) {
        if (canPair(color, partner)) {
            // Works on a copy, so that the next partner is tried against the full set.
            ColorSet rest = second;
            rest.Remove(partner);
            most = std::max(most, 1 + MostPairs(first, rest, canPair));
        }
    }
    return most;
}

int Count(const PointsPerActiveColorCardModel& rule, const VisibleSymbols& symbols) {
    return symbols.activeColors.ContainsAll(rule.requiredActiveColors) ? 1 : 0;
}

int Count(const PointsPerExactElementCount& rule, const VisibleSymbols& symbols) {
    int shown = 0;
    for (const ArtCardIconElement element : rule.acceptableElements) {
        shown += symbols.Count(element);
    }
    // The sum over the acceptable Elements must match exactly: with 3 required, two of one and one
    // of another pay, but 4 in total do not.
    return shown == rule.numberOfElementsRequired ? 1 : 0;
}

int Count(const PointsPerMoreOrEqualOfOneElement& rule, const VisibleSymbols& symbols) {
    const int majority = symbols.Count(rule.majorityElement);
    const auto outnumbers = [&](ArtCardIconElement element) { return symbols.Count(element) > majority; };
    // A tie still pays, because only a strictly larger count outnumbers. The majority Element must
    // be shown at least once, so a painting with none of these Elements earns nothing.
    return majority > 0 && std::ranges::none_of(rule.minorityElements, outnumbers) ? 1 : 0;
}

int Count(const PointsPerMatchingElementsInTheRow& rule, const VisibleSymbols& symbols) {
    int ribbons = 0;
    for (const ArtCardIconElement element : rule.acceptableElements) {
        int run = 0;
        for (const ArtCardColor color : GameConstants::artCardColorsInOrder) {
            run = symbols.elements[element].Contains(color) ? run + 1 : 0;
            if (run == rule.numberOfMatches) {
                ++ribbons;
                // Starting again from zero keeps a swatch from serving two runs of the same
                // Element: with 2 matches required, four in a row pay twice and three pay once.
                run = 0;
            }
        }
    }
    return ribbons;
}

int Count(const PointsPerProximity& rule, const VisibleSymbols& symbols) {
    return MostPairs(symbols.elements[rule.firstElement], symbols.elements[rule.secondElement],
                     GameConstants::AreColorsAdjecent);
}

int Count(const PointsPerDistantElements& rule, const VisibleSymbols& symbols) {
    const auto areDistant = [](ArtCardColor first, ArtCardColor second) {
        return GameConstants::DistanceBetweenColors(first, second) >= 2;
    };
    return MostPairs(symbols.elements[rule.firstElement], symbols.elements[rule.secondElement], areDistant);
}

int Count(const PointsPerMatchingElements& rule, const VisibleSymbols& symbols) {
    int ribbons = 0;
    for (const ArtCardIconElement element : rule.acceptableElements) {
        // Whole groups of a single Element count and leftovers are dropped: 5 symbols at 2 per
        // group give 2. Remainders of different Elements are not combined.
        ribbons += symbols.Count(element) / rule.requiredNumberOfMatches;
    }
    return ribbons;
}

int Count(const PointsPerDoubleMatchingElements& rule, const VisibleSymbols& symbols) {
    const auto elementsShownAtLeast = [&](int times) {
        return std::ranges::count_if(rule.acceptableElements,
                                     [&](ArtCardIconElement element) { return symbols.Count(element) >= times; });
    };
    // The two sets may come from one Element that has enough for both, or from two different ones.
    // An Element that reaches the larger number also reaches the smaller, hence the test for two
    // at the smaller. For sets of 2 and 3, one Element shown 5 times qualifies, and so do 3 of one
    // with 2 of another.
    const auto [smaller, larger] = std::minmax(rule.requiredNumberOfMatches, rule.secondSetRequiredNumberOfMatches);
    const bool oneElementFillsBoth = elementsShownAtLeast(smaller + larger) >= 1;
    const bool twoElementsFillOneEach = elementsShownAtLeast(smaller) >= 2 && elementsShownAtLeast(larger) >= 1;
    return oneElementFillsBoth || twoElementsFillOneEach ? 1 : 0;
}

int Count(const PointsPerMatchingElementsOnColors& rule, const VisibleSymbols& symbols) {
    int ribbons = 0;
    for (const ArtCardIconElement element : rule.acceptableElements) {
        for (const ColorSet colors : {rule.colorsForMatchingElements, rule.alternativeColorsForMatchingElements}) {
            // The two colour sets are tested separately, so one Element that covers both earns 2.
            ribbons += symbols.elements[element].ContainsAll(colors) ? 1 : 0;
        }
    }
    return ribbons;
}

int Count(const PointsPerSetOfElements& rule, const VisibleSymbols& symbols) {
    // Starts at the maximum so that the first Element replaces it; the scarcest Element then sets
    // the result. The rule must name at least one Element, since an empty list would return this
    // starting value.
    int sets = std::numeric_limits<int>::max();
    for (const ArtCardIconElement element : rule.elements) {
        sets = std::min(sets, symbols.Count(element));
    }
    return sets;
}

} // namespace

int Ribbons(const ScoringCondition& condition, const VisibleSymbols& symbols) {
    return std::visit([&](const auto& rule) { return Count(rule, symbols); }, condition);
}

int SilverRibbons(const VisibleSymbols& symbols) {
    int ribbons = 0;
    for (const ArtCardIconElement element : GameConstants::allElements) {
        // Two badges for an Element that is shown three times earn 2 * 3 = 6.
        ribbons += symbols.badges[element].size() * symbols.Count(element);
    }
    return ribbons;
}

} // namespace RibbonCounter
