/*
 * Works out the sizes and gaps of the board from the screen size and the device settings. The
 * height between the HUD and the visible part of the inventory is found first; the market is sized
 * from it and, on desktop, the scoring row is then fitted to the market's width. GameplayScreen
 * creates its views with these sizes and uses the gaps to place them.
 */
#include "View/Scenes/GameScene/Gameplay/GameplayLayout.h"

#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryView.h"
#include "View/Scenes/GameScene/Gameplay/Market/InspirationTokenCostView.h"
#include "View/Scenes/GameScene/Gameplay/Market/MarketView.h"
#include "View/Scenes/GameScene/Gameplay/Painting/PaintingPreviewView.h"
#include "View/Scenes/GameScene/Gameplay/Scoring/ScoringRulesView.h"
#include "View/Scenes/GameScene/Hud/HudScreen.h"

namespace {

constexpr float numberOfScoringCards = GameConstants::numberOfScoringCards;

constexpr float AspectOf(Vec2 size) {
    return size.x / size.y;
}

constexpr float scoringCardAspect = AspectOf(ScoringCardView::defaultSize);

Vec2 MarketSize(float cardHeight, float maximumWidth) {
    const Vec2 size(MarketView::WidthForHeight(cardHeight), cardHeight);
    return size * std::min(1.f, maximumWidth / size.x);
}

Vec2 ScoringRowSize(float preferredHeight, float marketWidth) {
    constexpr float totalSpacing = 120;
    const float neededWidth = preferredHeight * (numberOfScoringCards * scoringCardAspect +
                                                 AspectOf(SilverRibbonScoringView::defaultSizeHorizontal)) +
                              totalSpacing;
    if (neededWidth <= marketWidth) {
        return {neededWidth, preferredHeight};
    }
    // The row is too wide at the preferred height, so it takes the market's full width and the
    // height follows from the cards. Counting the silver rule's vertical form in card widths lets
    // one division give the card width.
    constexpr float silverRuleInCardWidths =
        SilverRibbonScoringView::defaultSizeVertical.x / ScoringCardView::defaultSize.x;
    const float cardWidth = (marketWidth - totalSpacing) / (numberOfScoringCards + silverRuleInCardWidths);
    return {marketWidth, cardWidth / scoringCardAspect};
}

} // namespace

GameplayLayout GameplayLayout::ForScreen(Vec2 screenSize) {
    GameplayLayout layout;
    layout.isMobile = VarnelSettings::hasLessVerticalAndExtraHorizontalSpace();
    layout.inventoryViewSize = InventoryView::PreferredSize();

    const float heightBelowHud = screenSize.y - HudScreen::topInset() - HudScreen::mainMenuButtonSize().y;
    const float inventoryHeightOnScreen = layout.inventoryViewSize.y - inventoryVerticalOffset;
    const float freeHeight = heightBelowHud - inventoryHeightOnScreen - 10;

    if (layout.isMobile) {
        // Must be set before the card height, which subtracts it: 500 units of free height leave
        // 500 - 15 - 35 = 450.
        layout.verticalOffsetBetweenMarketAndInventory = 35;
        const float cardHeight = freeHeight - 15 - layout.verticalOffsetBetweenMarketAndInventory;
        layout.marketViewSize = MarketSize(cardHeight, 0.75f * screenSize.x);
        layout.scoringViewSize = ScoringRulesView::ColumnSize(heightBelowHud - 10 - scoringCardsBottomOffset);
    } else {
        const float cardHeight = 0.62f * freeHeight - InspirationTokenCostView::defaultHeight - 3;
        layout.marketViewSize = MarketSize(cardHeight, 0.9f * screenSize.x);
        // Reads the market's width after any shrinking, so the market has to be sized first.
        layout.scoringViewSize = ScoringRowSize(0.28f * freeHeight, layout.marketViewSize.x);
        layout.verticalOffsetBetweenMarketAndScoringView = 0.03f * freeHeight;
        const float spareHeight = freeHeight - layout.scoringViewSize.y - layout.marketViewSize.y -
                                  layout.verticalOffsetBetweenMarketAndScoringView;
        layout.verticalOffsetBetweenMarketAndInventory = (spareHeight + 14) / 2;
    }

    const bool hasRoomForLargePainting = layout.isMobile || VarnelSettings::hasExtraVerticalSpace();
    const float paintingHeight = hasRoomForLargePainting ? inventoryHeightOnScreen + 50 : 200;
    layout.paintingPreviewSize = PaintingPreviewView::SizeForHeight(paintingHeight);
    return layout;
}
