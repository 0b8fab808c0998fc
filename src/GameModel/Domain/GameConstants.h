#pragma once

#include "GameModel/Domain/ArtCard/ArtCardIcon.h"
#include "GameModel/Domain/PointsBadgeType.h"

#include <array>

namespace GameConstants {

inline constexpr int maxNumberOfPlayers = 5;
/// Of a multiplayer game; the solo game has one seat.
inline constexpr int minNumberOfPlayers = 2;
inline constexpr int maxCardsInHand = 5;
inline constexpr int numberOfCardsInMarket = 5;
inline constexpr int numberOfCardsInPainting = 3;
inline constexpr int numberOfScoringCards = 4;
inline constexpr int startingNumberOfInspirationTokens = 4;
inline constexpr int numberOfPaintingsPerPlayer = 3;
/// Backgrounds are numbered from 1.
inline constexpr int numberOfPaintingBackgrounds = 20;
inline constexpr int valueOfSilverBadge = 2;

/// The swatches of a painting, left to right.
inline constexpr std::array artCardColorsInOrder{ArtCardColor::Red, ArtCardColor::Yellow, ArtCardColor::Green,
                                                 ArtCardColor::Blue, ArtCardColor::Purple};

inline constexpr std::array allElements{ArtCardIconElement::Hue, ArtCardIconElement::Shape, ArtCardIconElement::Texture,
                                        ArtCardIconElement::Tone};

/// The ribbon colours that carry a Scoring Card.
inline constexpr std::array scoringCardBadgeTypes{PointsBadgeType::Red, PointsBadgeType::Green, PointsBadgeType::Blue,
                                                  PointsBadgeType::Purple};

constexpr int DistanceBetweenColors(ArtCardColor first, ArtCardColor second) {
    const int difference = static_cast<int>(first) - static_cast<int>(second);
    return difference < 0 ? -difference : difference;
}

/// The order does not wrap: Red and Purple are not neighbours.
constexpr bool AreColorsAdjecent(ArtCardColor first, ArtCardColor second) {
    return DistanceBetweenColors(first, second) == 1;
}

} // namespace GameConstants
