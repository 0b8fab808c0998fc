#pragma once

#include "Platform/Core/Geometry.h"

/// The sizes of the painting creator's parts on one screen.
struct PaintingCreatorLayout {
    static constexpr float scoringCardsSpacing = 17;
    static constexpr float inventoryCardsSpacing = 10;

    /// How much larger the hand's tray is than its row of cards.
    static constexpr Platform::Vec2 trayPadding{40, 30};

    static PaintingCreatorLayout ForScreen(Platform::Vec2 screenSize);

    /// A wide phone has no room above the slots, and shows the Scoring Cards in a column on the left.
    bool isMobile = false;
    Platform::Vec2 inventoryCardSize;
    float paintingSlotHeight = 0;
    Platform::Vec2 builderSize;
    Platform::Vec2 scoringCardsSize;
    Platform::Vec2 scoringRulesSize;
};
