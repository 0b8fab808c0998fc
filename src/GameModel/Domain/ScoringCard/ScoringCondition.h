#pragma once

#include "GameModel/Domain/ArtCard/ArtCardIcon.h"
#include "GameModel/Domain/ArtCard/ColorSet.h"

#include <variant>
#include <vector>

/// One ribbon when each of these swatches shows something, be it only a badge.
struct PointsPerActiveColorCardModel {
    ColorSet requiredActiveColors;
};

/// One ribbon when exactly this many of these Elements show.
struct PointsPerExactElementCount {
    int numberOfElementsRequired;
    std::vector<ArtCardIconElement> acceptableElements;
};

/// One ribbon when an Element shows and none of the others shows more often.
struct PointsPerMoreOrEqualOfOneElement {
    ArtCardIconElement majorityElement;
    std::vector<ArtCardIconElement> minorityElements;
};

/// A ribbon for each run of neighbouring swatches that show the same Element.
struct PointsPerMatchingElementsInTheRow {
    int numberOfMatches;
    std::vector<ArtCardIconElement> acceptableElements;
};

/// A ribbon for each pair of the two Elements in neighbouring swatches.
struct PointsPerProximity {
    ArtCardIconElement firstElement;
    ArtCardIconElement secondElement;
};

/// A ribbon for each set of so many symbols of one Element.
struct PointsPerMatchingElements {
    int requiredNumberOfMatches;
    std::vector<ArtCardIconElement> acceptableElements;
};

/// One ribbon for two sets of matching symbols, of one Element or of two.
struct PointsPerDoubleMatchingElements {
    int requiredNumberOfMatches;
    int secondSetRequiredNumberOfMatches;
    std::vector<ArtCardIconElement> acceptableElements;
};

/// A ribbon for each pair of the two Elements with at least one swatch between them.
struct PointsPerDistantElements {
    ArtCardIconElement firstElement;
    ArtCardIconElement secondElement;
};

/// A ribbon for each Element and each of the two groups of swatches that it fills.
struct PointsPerMatchingElementsOnColors {
    std::vector<ArtCardIconElement> acceptableElements;
    ColorSet colorsForMatchingElements;
    ColorSet alternativeColorsForMatchingElements;
};

/// A ribbon for each complete set of these Elements.
struct PointsPerSetOfElements {
    std::vector<ArtCardIconElement> elements;
};

/// What a Scoring Card asks of a painting. No symbol counts twice towards one condition.
using ScoringCondition =
    std::variant<PointsPerActiveColorCardModel, PointsPerExactElementCount, PointsPerMoreOrEqualOfOneElement,
                 PointsPerMatchingElementsInTheRow, PointsPerProximity, PointsPerMatchingElements,
                 PointsPerDoubleMatchingElements, PointsPerDistantElements, PointsPerMatchingElementsOnColors,
                 PointsPerSetOfElements>;
