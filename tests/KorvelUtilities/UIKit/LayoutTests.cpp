/*
 * Places views with the layout helpers and compares sizes and corners with figures that can be
 * worked out by hand. Most tests share a parent of 400 × 300 and a child of 100 × 40. CornerIn
 * measures from bottom-left corner to bottom-left corner with y pointing up, so its result does
 * not depend on the pivot a helper chose. The last test changes the display itself and follows the
 * safe area.
 */
#include "Platform/Core/Resources.h"
#include "Support/App/TestScene.h"

#include <gtest/gtest.h>

namespace {

class Layout : public testing::Test, public TestScene {
protected:
    /// From the bottom-left corner of `space`.
    static Vec2 CornerIn(AnyNode node, AnyNode space) {
        return UILayout::DistanceVector(ReferencePoint::BottomLeft, space, ReferencePoint::BottomLeft, node, space);
    }

    UIElement* parent = UIObject::Create(window, "Parent", {400, 300});
    UIElement* child = UIObject::Create(parent, "Child", {100, 40});
};

TEST_F(Layout, AnchoringLooksTheSameWithEitherPivot) {
    AnchorTo(child, ReferencePoint::TopRight, {-10, -5});
    // The child's top right corner is at (390, 295). Its pivot is in the centre, another 50 and 20
    // away, which makes -60 and -25 from the parent's corner.
    EXPECT_EQ(child->node().anchoredPosition, Vec2(-60, -25));
    EXPECT_EQ(CornerIn(child, parent), Vec2(290, 255));

    AnchorTo(child, ReferencePoint::TopRight, {-10, -5}, /*adjustPivot=*/true);
    // With the pivot moved to the anchored corner, the position equals the offset, while the child
    // stays where it was.
    EXPECT_EQ(child->node().anchoredPosition, Vec2(-10, -5));
    EXPECT_EQ(CornerIn(child, parent), Vec2(290, 255));
}

TEST_F(Layout, BothWaysOfStretchingLeaveTheInsets) {
    // Not a child of the parent it is stretched in, so its position has to be carried over from
    // another view.
    auto* cousin = UIObject::Create(window);
    AnchorToStretchInParent(child, {10, 20, 30, 40});
    StretchIn(cousin, parent, {1, 1}, {10, 20, 30, 40});
    for (UIElement* stretched : {child, cousin}) {
        // The insets are left 10, right 20, top 30 and bottom 40: 400 - 30 = 370 wide and 300 - 70
        // = 230 high.
        EXPECT_EQ(stretched->size(), Vec2(370, 230));
        EXPECT_EQ(CornerIn(stretched, parent), Vec2(10, 40));
    }
}

TEST_F(Layout, SetOffsetCrossesParentsOfOtherScalesAndPivots) {
    auto* otherParent = UIObject::Create(window, "Other", {50, 50});
    AnchorTo(otherParent, ReferencePoint::TopLeft, {30, -30}, /*adjustPivot=*/true);
    otherParent->node().SetScale(2);
    auto* follower = UIObject::Create(otherParent, "Follower", {10, 10});

    SetOffset(follower, ReferencePoint::Left, ReferencePoint::Right, child, {8, 0});
    // The distance of 8 is not doubled by the scale of the follower's parent.
    EXPECT_EQ(follower->node().worldBounds().origin.x, child->node().worldBounds().max().x + 8);
    EXPECT_EQ(CenterOf(follower).y, CenterOf(child).y);
}

TEST_F(Layout, SetOffsetWorksInsideAViewScaledToNothing) {
    // At scale 0 the whole content falls on one point in the world, so the offset cannot be worked
    // out from world positions.
    parent->node().SetScale(0);
    auto* sibling = UIObject::Create(parent, "Sibling", {10, 10});
    SetOffset(sibling, ReferencePoint::Left, ReferencePoint::Right, child, {8, 0});
    // Half the child, the gap and half the sibling: 50 + 8 + 5.
    EXPECT_EQ(sibling->node().anchoredPosition, Vec2(63, 0));
}

TEST_F(Layout, AStackFitsItsContainerOrStandsCentredInIt) {
    std::vector<UIElement*> items;
    for (const float side : {50.f, 60.f, 70.f}) {
        items.push_back(UIObject::Create(parent, "Item", {side, side}));
    }
    const auto edges = [&](int axis) {
        return std::array{CornerIn(items[0], parent)[axis], CornerIn(items[1], parent)[axis],
                          CornerIn(items[2], parent)[axis]};
    };

    SetWidth(parent, 300);
    UILayout::StackToExpandHorizontally(items, parent, 10, 5, 5, /*adjustContainerWidth=*/false);
    // The items and gaps take up 180 + 20 = 200 of the 300, which leaves 50 on either side.
    EXPECT_EQ(edges(0), (std::array{50.f, 110.f, 180.f}));

    UILayout::StackToExpandHorizontally(items, parent, 10, 5, 5);
    // The container shrinks to 5 + 200 + 5 = 210, and the first item starts at the inset.
    EXPECT_EQ(edges(0), (std::array{5.f, 65.f, 135.f}));

    UILayout::StackToExpandVertically(items, parent, 10, 5, 15);
    // The stack runs from the top down in a height of 5 + 200 + 15 = 220, so the first item's
    // lower edge is at 220 - 5 - 50 = 165.
    EXPECT_EQ(edges(1), (std::array{165.f, 95.f, 15.f}));

    // An empty stack leaves the container's size as the calls before made it.
    UILayout::StackToExpandVertically({}, parent, 10);
    EXPECT_EQ(parent->size(), Vec2(210, 220));
}

TEST_F(Layout, AspectFillCoversTheParent) {
    const Sprite wide{.size = {200, 100}};
    Image* image = UIObject::CreateImage(parent, "Picture");
    image->sprite = &wide;
    // The sprite is twice as wide as it is high. In the square the height decides and the width
    // overflows; in the flat area the width decides and the height overflows.
    for (const auto& [area, expected] : {std::pair<Vec2, Vec2>{{300, 300}, {600, 300}}, {{300, 100}, {300, 150}}}) {
        SetSize(parent, area);
        AnchorToAspectFillInParent(image);
        EXPECT_EQ(image->size(), expected);
    }
}

TEST_F(Layout, TheSafeAreaFollowsANewResolutionAndATurnOfTheDevice) {
    EXPECT_EQ(UILayout::SafeAreaInsetsInVarnel(root), UIEdgeInsets::zero);

    display.size = {2400, 1080};
    display.lowInsets = {90, 0};
    VarnelSettings::ApplyToVarnel(*root, 2);
    // At a scale of 2 the 90 pixels become 45, and the width left over is 2400 / 2 - 45 = 1155.
    EXPECT_FLOAT_EQ(UILayout::SafeAreaInsetsInVarnel(root).left, 45);
    EXPECT_EQ(UILayout::SafeAreaSizeInVarnel(root), Vec2(1155, 540));

    int updateCount = 0;
    root->safeArea->updated().Subscribe(root, [&] { ++updateCount; });
    // The inset changes sides while the resolution stays the same, so the turn has to be noticed
    // without a new size.
    std::swap(display.lowInsets, display.highInsets);
    display.currentOrientation = ScreenOrientation::LandscapeRight;
    RunFor(1);
    EXPECT_EQ(updateCount, 1);
    EXPECT_FLOAT_EQ(UILayout::SafeAreaInsetsInVarnel(root).right, 45);
    // An inset of 45 on the right moves the centre of the safe area half as far to the left.
    EXPECT_FLOAT_EQ(root->safeArea->node().anchoredPosition.x, -22.5f);
}

} // namespace
