/*
 * Derives the sizes of the creator's parts from the screen size and a few platform settings.
 * ForScreen picks the phone or the desktop set, and both fix the hand's card size first, because
 * the height of the tray decides how much is left for the painting slots. The scoring rules column
 * is sized afterwards, in the same way for both.
 */
#include "View/Scenes/GameScene/Gameplay/Painting/Creator/PaintingCreatorLayout.h"

#include "View/Scenes/GameScene/Gameplay/Painting/Creator/PaintingElementsView.h"
#include "View/Scenes/GameScene/Gameplay/Painting/Creator/ScoringCardsRowView.h"
#include "View/Scenes/GameScene/Gameplay/Painting/PaintingPreviewView.h"
#include "View/Scenes/GameScene/Gameplay/Scoring/ScoringRulesView.h"
#include "View/Scenes/GameScene/Hud/HudScreen.h"

namespace {

/// The hint's band stands this far above the hand's tray.
constexpr float hintOverhang = 16;

// The box is 1.15 times as tall as the painting, and shrinks as a whole when the painting is wider
// than maxWidth. A 300 by 400 painting with a maxWidth of 240 is scaled by 0.8, which gives 240 by
// 368.
Vec2 BuilderSize(float paintingHeight, float maxWidth) {
    const Vec2 painting = PaintingPreviewView::SizeForHeight(paintingHeight);
    return Vec2(painting.x, 1.15f * painting.y) * std::min(1.f, maxWidth / painting.x);
}

// Reads inventoryCardSize, so the layout must have that field set before this is called.
float InventoryHeight(const PaintingCreatorLayout& layout) {
    return layout.inventoryCardSize.y + PaintingCreatorLayout::trayPadding.y + hintOverhang;
}

Vec2 ScoringRulesColumnSize(float screenHeight) {
    constexpr float topOffset = 24;
    constexpr float bottomOffset = 7;
    const float heightBelowHud = screenHeight - HudScreen::topInset() - HudScreen::mainMenuButtonSize().y;
    return ScoringRulesView::ColumnSize(heightBelowHud - topOffset - bottomOffset);
}

PaintingCreatorLayout MobileLayout(Vec2 screen) {
    PaintingCreatorLayout layout;
    layout.isMobile = true;
    layout.inventoryCardSize = DraggableArtCardView::defaultSize * 1.15f;
    // The 15 and the 25 match the hand's bottom margin and the gap above its hint in
    // PaintingCreatorScreen::LayOutForMobile, so change them together.
    layout.paintingSlotHeight = screen.y - 15 - InventoryHeight(layout) - 25 - 51;
    layout.builderSize = BuilderSize(0.55f * screen.y, 0.25f * screen.x);
    return layout;
}

PaintingCreatorLayout DesktopLayout(Vec2 screen) {
    // On a squarer screen the width is what limits the row of slots.
    constexpr float widestFittedAspectRatio = 1.6f;
    // A 1200 by 900 screen is treated as 750 high, because 1200 / 1.6 is less than 900.
    const float referenceHeight = std::min(screen.y, screen.x / widestFittedAspectRatio);

    PaintingCreatorLayout layout;
    layout.inventoryCardSize = DraggableArtCardView::defaultSize * 0.9f;
    const float spaceAboveHand = referenceHeight - InventoryHeight(layout) - 5;
    layout.paintingSlotHeight = spaceAboveHand * (VarnelSettings::isTabletLikeAspectRatio() ? 0.6f : 0.66f);
    layout.builderSize = BuilderSize(0.5f * referenceHeight, 0.264f * screen.x);
    layout.scoringCardsSize = ScoringCardsRowView::SizeToFit(
        0.25f * spaceAboveHand, PaintingElementsView::WidthForHeight(layout.paintingSlotHeight),
        PaintingCreatorLayout::scoringCardsSpacing);
    return layout;
}

} // namespace

PaintingCreatorLayout PaintingCreatorLayout::ForScreen(Vec2 screenSize) {
    PaintingCreatorLayout layout =
        VarnelSettings::hasLessVerticalAndExtraHorizontalSpace() ? MobileLayout(screenSize) : DesktopLayout(screenSize);

    // Both kinds of scoring view exist on every screen, so the hidden one needs a size too.
    layout.scoringRulesSize = ScoringRulesColumnSize(screenSize.y);
    if (layout.isMobile) {
        // MobileLayout leaves this field at its default, so the desktop calculation supplies it.
        layout.scoringCardsSize = DesktopLayout(screenSize).scoringCardsSize;
    }
    return layout;
}
