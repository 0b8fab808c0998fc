/*
 * Builds the silver ribbon's plate once, in Initialize, from one of two fixed layouts. The view's
 * size at that moment picks the layout. The parts are placed in the layout's own units inside a
 * container, which is scaled to the view's height.
 */
#include "View/Scenes/GameScene/Gameplay/Scoring/SilverRibbonScoringView.h"

#include "Bundle/Images/Gameplay.h"
#include "GameModel/Domain/GameConstants.h"

namespace {

namespace Pictures = BundleAssets::Image::Gameplay;

// Sizes and offsets are in the units of `size`, before scaling; each offset is counted from the
// corner or edge named before it.
struct Shape {
    Vec2 size;
    BundleImage background;
    Vec2 ribbonSize;
    ReferencePoint ribbonCorner;
    Vec2 ribbonOffset;
    ReferencePoint scoreEdge;
    Vec2 scoreOffset;
};

// The ribbon is 53.7 high and the plate only 34.5, so the ribbon hangs out of it.
constexpr Shape lying{.size = SilverRibbonScoringView::defaultSizeHorizontal,
                      .background = Pictures::Scoring::silverRibbonViewBackgroundHorizontal,
                      .ribbonSize = {32.21, 53.7},
                      .ribbonCorner = ReferencePoint::TopRight,
                      .ribbonOffset = {-10, -2},
                      .scoreEdge = ReferencePoint::Left,
                      .scoreOffset = {22, 1}};

// Here the ribbon stays within the plate's width of 41: 2.5 + 38.4 = 40.9.
constexpr Shape standing{.size = SilverRibbonScoringView::defaultSizeVertical,
                         .background = Pictures::Scoring::silverRibbonViewBackgroundVertical,
                         .ribbonSize = {38.4, 64},
                         .ribbonCorner = ReferencePoint::BottomLeft,
                         .ribbonOffset = {2.5, 5},
                         .scoreEdge = ReferencePoint::Top,
                         .scoreOffset = {0, -20}};

} // namespace

void SilverRibbonScoringView::Initialize() {
    UIView::Initialize();
    const Shape& shape = width() > height() ? lying : standing;
    auto* container = UIObject::Create(this, "Container", shape.size);
    // Only the height counts: a view 69 high scales the lying plate of 34.5 by 2. The width fits
    // if the view was created in the layout's proportion.
    container->node().SetScale(height() / shape.size.y);
    UIObject::CreateImage(container, "Background", shape.background, shape.size);

    Label* scoreText =
        UIObject::CreateLabel(container, "Score", ThemeTextAttributes::Gameplay::Scoring::silverRibbonScoreText,
                              ThemeColor::Gameplay::ScoringCard::silverRibbonScoreText, TextAlignment::Midline,
                              std::to_string(GameConstants::valueOfSilverBadge));
    // The width is measured from the text, so the box follows the number of digits.
    SetSize(scoreText, scoreText->preferredWidth(), 20);
    AnchorTo(scoreText, shape.scoreEdge, shape.scoreOffset);

    Image* ribbon = UIObject::CreateImage(container, "Ribbon",
                                          Pictures::RibbonImageForBadgeType(PointsBadgeType::Silver), shape.ribbonSize);
    AnchorTo(ribbon, shape.ribbonCorner, shape.ribbonOffset);
}
