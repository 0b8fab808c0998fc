#pragma once

#include "Platform/Core/Geometry.h"

/// How large the parts of the board are on a screen of a given size, in UI units.
struct GameplayLayout {
    /// How far the inventory reaches below the edge of the screen.
    static constexpr float inventoryVerticalOffset = 5;
    static constexpr float scoringCardsBottomOffset = 25;

    static GameplayLayout ForScreen(Platform::Vec2 screenSize);

    /// On a wide screen the Scoring Cards stand in a column beside the market; otherwise they lie in a row above it.
    bool isMobile = false;

    Platform::Vec2 inventoryViewSize;
    Platform::Vec2 marketViewSize;
    Platform::Vec2 scoringViewSize;
    Platform::Vec2 paintingPreviewSize;
    float verticalOffsetBetweenMarketAndInventory = 0;
    float verticalOffsetBetweenMarketAndScoringView = 0;
};
