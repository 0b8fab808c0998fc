/*
 * Checks where nodes lie under anchors, pivots, rotation and scale, when destroyed nodes really
 * go, and how siblings are ordered. Nodes are changed in place and their geometry is read straight
 * back; only destruction needs a frame to run.
 */
#include "Support/Device/Stage.h"
#include "Support/Engine/Vec2Matcher.h"

using namespace Platform;

namespace {

struct Nodes : testing::Test, Stage {};

TEST_F(Nodes, RectanglesFollowAnchorsAndPivotsWithYUpEvenWhenInactive) {
    Node& parent = Node::Create("Parentless");
    parent.SetActive(false);
    parent.sizeDelta = {400, 300};
    parent.pivot = {0, 1};

    Node& child = Node::Create("Child");
    child.sizeDelta = {20, 10};
    child.anchoredPosition = {4, 0};
    child.SetParent(parent);
    // With its pivot at the top left, the parent spans x from 0 to 400 and y from -300 to 0. Its
    // centre is (200, -150), and the anchored position adds 4.
    EXPECT_THAT(child.localPosition(), IsAt(204, -150))
        << "a new child keeps its anchored position, so it is centred whatever its parent's pivot";
    child.anchoredPosition = {};

    child.anchorMin = {0, 0};
    child.anchorMax = {1, 1};
    // Stretched over the parent, the child is 400 - 10 - 20 = 370 wide and 300 - 40 - 30 = 230
    // high.
    child.SetOffsets({10, 40}, {-20, -30});
    EXPECT_THAT(child.size(), IsAt(370, 230));
    EXPECT_THAT(child.worldBounds().origin, IsAt(10, -260));

    parent.rotation = 90;
    parent.scale = {-2, 2};
    // Scale comes before rotation: (1, 0) becomes (-2, 0), and a quarter turn takes it to (0, -2).
    EXPECT_THAT(parent.LocalToWorld({1, 0}), IsAt(0, -2));
    child.SetWorldPosition({7, 9});
    EXPECT_THAT(child.worldPosition(), IsAt(7, 9));

    const Vec2 corner = child.LocalToWorld(child.rect().max());
    child.SetParentKeepingWorldPlacement(root);
    EXPECT_THAT(child.LocalToWorld(child.rect().max()), IsAt(corner.x, corner.y));

    child.scale = {};
    // A zero scale has no inverse, so the result must be the origin rather than an infinite value.
    EXPECT_THAT(child.WorldToLocal({5, 5}), IsAt(0, 0));
}

TEST_F(Nodes, DestructionWaitsForTheFramesEndAndSparesAChildMovedAway) {
    const Ref<Node> parent = &AddNode(root, {});
    const Ref<Image> stays = Add(parent, {});
    const Ref<Image> leaves = Add(parent, {});
    const Ref<Image> rescued = Add(parent, {});
    // Runs during the destruction itself, the last moment at which a child can be moved away.
    parent->lifetime().Add([&] { rescued->node().SetParent(root); });

    parent->Destroy();
    // A second call must change nothing.
    parent->Destroy();
    leaves->node().SetParent(root);
    EXPECT_TRUE(stays);

    RunFrame();
    EXPECT_FALSE(parent || stays);
    EXPECT_THROW(stays->node(), std::logic_error);
    EXPECT_TRUE(leaves && rescued);
}

TEST_F(Nodes, ANewChildIsLastAndASiblingIndexIsClamped) {
    Node& first = AddNode(root, {});
    Node& second = AddNode(root, {});
    EXPECT_EQ(second.siblingIndex(), 1);
    first.SetSiblingIndex(99);
    EXPECT_EQ(first.siblingIndex(), 1);
    first.SetSiblingIndex(-4);
    EXPECT_EQ(first.siblingIndex(), 0);
    // The first node is a child of root, so this would close a loop.
    EXPECT_THROW(root.SetParent(first), std::logic_error);
}

} // namespace
