/*
 * Builds the board, places its parts for desktop or mobile, and slides them in and out of sight.
 * Each layout pass ends by recording where the four movable views stand. The tweens aim at those
 * records plus an offset instead of at the current positions, so a layout has to run before any
 * move. On mobile the layout is repeated when the safe area changes, and views that are away keep
 * their distance from their new places.
 */
#include "View/Scenes/GameScene/Gameplay/GameplayScreen.h"

#include "Bundle/Images/Gameplay.h"
#include "View/Scenes/GameScene/Gameplay/GameplayLayout.h"
#include "View/Scenes/GameScene/Gameplay/Inventory/InventoryView.h"
#include "View/Scenes/GameScene/Gameplay/Market/MarketView.h"
#include "View/Scenes/GameScene/Gameplay/Painting/PaintingPreviewView.h"
#include "View/Scenes/GameScene/Gameplay/Scoring/ScoringRulesView.h"

namespace {

namespace Pictures = BundleAssets::Image::Gameplay;

constexpr float moveDuration = 0.4f;

// Both ends are absolute positions, so repeating or interrupting a slide doesn't make the view
// drift. It slows down on arrival and speeds up on leaving.
Tween Slide(AnyNode view, Vec2 laidOutPosition, Vec2 offsetWhenOut, bool moveIn, float duration) {
    return Tweens::MoveLocal(view, moveIn ? laidOutPosition : laidOutPosition + offsetWhenOut, duration)
        .SetEase(moveIn ? Ease::OutCubic : Ease::InCubic);
}

void Focus(const UIView* view, bool focused) {
    FadeAndUpdateInteractable(view->varnelGroup, focused ? 1 : 0.5f, focused, 0.3f);
}

} // namespace

void GameplayScreen::AssembleView() {
    backgroundImage = UIObject::CreateImage(view, "Background", Pictures::gameplayBackground);
    AnchorToAspectFillInParent(backgroundImage);

    // The view needs its final size by now, since the sizes of the parts are worked out from it
    // once and not again when the safe area changes.
    const GameplayLayout layout = GameplayLayout::ForScreen(view->size());
    marketView = UIObject::Create<MarketView>(view, {}, layout.marketViewSize);
    scoringRulesView = UIObject::Create<ScoringRulesView>(view, {}, layout.scoringViewSize);
    inventoryView = UIObject::Create<InventoryView>(view, {}, layout.inventoryViewSize);
    paintingPreview = UIObject::Create<PaintingPreviewView>(view, {}, layout.paintingPreviewSize);
    paintingPreview->node().rotation = -7;
    // Comes after the inventory is created, because the status strip is its child and takes its
    // width from it.
    CreateMoveStatus();

    if (layout.isMobile) {
        // The layout is captured by value because the callback can run after this method has
        // returned and its local is gone.
        FollowSafeArea([this, layout](UIEdgeInsets insets) { UpdateSafeAreaLayout(layout, insets); });
    } else {
        LayOutDesktop(layout);
    }
}

void GameplayScreen::CreateMoveStatus() {
    const float width = 0.55f * inventoryView->width();
    Image* strip =
        UIObject::CreateImage(inventoryView, "Status background", Pictures::inventoryTitleBackground, {width, 24});
    // Straddles the inventory's upper left edge. As a child of the inventory, the strip moves
    // along with it.
    SetOffset(strip, ReferencePoint::Left, ReferencePoint::TopLeft, inventoryView, {10, -2});

    moveStatusText = UIObject::CreateLabel(inventoryView, "Status text", ThemeTextAttributes::Gameplay::moveStatusText,
                                           ThemeColor::Gameplay::paintingCreatorActionExplanationText);
    moveStatusText->richText = false;
    FitInBox(moveStatusText, 10);
    // The label is a sibling of the strip, not its child, and is stretched over it with 14 units
    // free at the sides.
    StretchIn(moveStatusText, strip, {1, 1}, {14, 0});
}

// The order matters: the inventory is anchored to the screen, the painting and the market are set
// off from the inventory, and the Scoring Cards from the market. Placing a view before its
// reference would leave it beside the reference's old position.
void GameplayScreen::LayOutDesktop(const GameplayLayout& layout) {
    const bool isTablet = VarnelSettings::isTabletLikeAspectRatio();
    AnchorTo(inventoryView, ReferencePoint::Bottom, {-50, -GameplayLayout::inventoryVerticalOffset});
    SetOffset(paintingPreview, ReferencePoint::Left, ReferencePoint::Right, inventoryView,
              {isTablet ? 20.f : 10.f, 26});
    SetOffset(marketView, ReferencePoint::Bottom, ReferencePoint::Top, inventoryView,
              {isTablet ? 40.f : 50.f, layout.verticalOffsetBetweenMarketAndInventory});
    SetOffset(scoringRulesView, ReferencePoint::Bottom, ReferencePoint::Top, marketView,
              {0, layout.verticalOffsetBetweenMarketAndScoringView});
    RecordLaidOutPositions();
}

/// The device may be turned over while the board has made way for another screen: what is out of sight stays so.
void GameplayScreen::UpdateSafeAreaLayout(const GameplayLayout& layout, UIEdgeInsets insets) {
    const auto displacementOf = [](AnyNode part, Vec2 place) { return std::pair(part, part->localPosition() - place); };
    // Measured before the new layout, which overwrites both the positions and the records. If the
    // market's place is x = 200 and it stands at 1200, its displacement is 1000; should its place
    // become 230, it is put at 1230 and a later slide in ends at 230.
    const std::array displacements{displacementOf(marketView, laidOutLocalPositionForMarket),
                                   displacementOf(inventoryView, laidOutLocalPositionForInventory),
                                   displacementOf(paintingPreview, laidOutLocalPositionForPainting),
                                   displacementOf(scoringRulesView, laidOutLocalPositionForScoringRulesView)};
    LayOutMobile(layout, insets);
    for (const auto& [part, displacement] : displacements) {
        part->SetLocalPosition(part->localPosition() + displacement);
    }
}

void GameplayScreen::LayOutMobile(const GameplayLayout& layout, UIEdgeInsets insets) {
    const float left = std::max(insets.left, 20.f);
    const float right = std::max(insets.right, 20.f);
    // Centres the inventory between the two margins, then moves it 25 to the right. With insets of
    // 60 on the left and 0 on the right, the margins are 60 and 20, and the shift is 40 / 2 + 25 =
    // 45.
    AnchorTo(inventoryView, ReferencePoint::Bottom,
             {(left - right) / 2 + 25, -GameplayLayout::inventoryVerticalOffset});
    SetOffset(paintingPreview, ReferencePoint::Left, ReferencePoint::Right, inventoryView, {10, 26});
    SetOffset(marketView, ReferencePoint::BottomLeft, ReferencePoint::TopLeft, inventoryView,
              {-34, layout.verticalOffsetBetweenMarketAndInventory});
    // Here the Scoring Cards hang on the inventory and not on the market, so their column stands
    // to its left and rises from near its lower edge.
    SetOffset(scoringRulesView, ReferencePoint::BottomRight, ReferencePoint::BottomLeft, inventoryView,
              {-59, GameplayLayout::scoringCardsBottomOffset});
    RecordLaidOutPositions();
}

// Has to follow the placing of all four views. Called while one is away, it would take that spot
// for the view's place on screen.
void GameplayScreen::RecordLaidOutPositions() {
    laidOutLocalPositionForMarket = marketView->node().localPosition();
    laidOutLocalPositionForInventory = inventoryView->node().localPosition();
    laidOutLocalPositionForPainting = paintingPreview->node().localPosition();
    laidOutLocalPositionForScoringRulesView = scoringRulesView->node().localPosition();
}

void GameplayScreen::SetUp(const PaintingData& paintingInProgressData) {
    paintingPreview->SetUp(paintingInProgressData, PaintingPreviewView::BadgesPosition::Left,
                           /*showBadgeScores=*/false);
}

void GameplayScreen::UpdatePaintingPreview(const PaintingData& paintingData) {
    paintingPreview->UpdatePainting(paintingData, /*shouldAnimateImages=*/false);
}

Tween GameplayScreen::ShowUI(bool shouldMovePainting, bool shouldMoveScoringCards) {
    return MoveUI(true, moveDuration, shouldMovePainting, shouldMoveScoringCards);
}

Tween GameplayScreen::HideUI(bool shouldMovePainting, bool shouldMoveScoringCards) {
    return MoveUI(false, moveDuration, shouldMovePainting, shouldMoveScoringCards);
}

// The joined tweens run alongside the market's, so all the moves last `duration` together. Parts
// that are left out stay where they are, in sight or not.
Tween GameplayScreen::MoveUI(bool moveIn, float duration, bool shouldMovePainting, bool shouldMoveScoringCards) {
    const Sequence sequence = Sequence(view).Append(MoveMarket(moveIn, duration)).Join(MoveInventory(moveIn, duration));
    if (shouldMoveScoringCards) {
        sequence.Join(MoveScoringCards(moveIn, duration));
    }
    if (shouldMovePainting) {
        sequence.Join(MovePainting(moveIn, duration));
    }
    return sequence;
}

Tween GameplayScreen::ShowMarket() {
    return MoveMarket(true, moveDuration);
}

Tween GameplayScreen::ShowInventory() {
    return Sequence(view).Append(MoveInventory(true, moveDuration)).Join(MovePainting(true, moveDuration));
}

Tween GameplayScreen::HideInventory() {
    return Sequence(view).Append(MoveInventory(false, moveDuration)).Join(MovePainting(false, moveDuration));
}

Tween GameplayScreen::MoveMarket(bool moveIn, float duration) {
    // Leaves to the right by a whole screen width, while the Scoring Cards leave to the left.
    return Slide(marketView, laidOutLocalPositionForMarket, {view->width(), 0}, moveIn, duration);
}

Tween GameplayScreen::MoveInventory(bool moveIn, float duration) {
    return Slide(inventoryView, laidOutLocalPositionForInventory, offsetBelowScreen(), moveIn, duration);
}

Tween GameplayScreen::MovePainting(bool moveIn, float duration) {
    return Slide(paintingPreview, laidOutLocalPositionForPainting, offsetBelowScreen(), moveIn, duration);
}

Tween GameplayScreen::MoveScoringCards(bool moveIn, float duration) {
    return Slide(scoringRulesView, laidOutLocalPositionForScoringRulesView, {-view->width(), 0}, moveIn, duration);
}

// Lowers the inventory from its laid-out place by all but 30 units of its height: one that is 200
// high goes down 170. The record is untouched, so ShowInventory brings it back up.
Tween GameplayScreen::MoveInventoryToShowOnlyRibbons(float duration) {
    constexpr float heightOfRibbons = 30;
    const Vec2 lowered = laidOutLocalPositionForInventory - Vec2(0, inventoryView->height() - heightOfRibbons);
    return Tweens::MoveLocal(inventoryView, lowered, duration).SetEase(Ease::OutCubic);
}

// The distance counts from the laid-out places, not from the current ones: calling it twice with
// 50 leaves the views 50 up, and 0 returns them. The Scoring Cards stay put.
Tween GameplayScreen::MoveUIVertically(float duration, float by) {
    const Vec2 rise(0, by);
    return Sequence(view)
        .Append(Tweens::MoveLocal(marketView, laidOutLocalPositionForMarket + rise, duration))
        .Join(Tweens::MoveLocal(inventoryView, laidOutLocalPositionForInventory + rise, duration))
        .Join(Tweens::MoveLocal(paintingPreview, laidOutLocalPositionForPainting + rise, duration));
}

void GameplayScreen::FocusMarketView(bool focused) {
    Focus(marketView, focused);
}

void GameplayScreen::FocusInventoryView(bool focused) {
    Focus(inventoryView, focused);
}
