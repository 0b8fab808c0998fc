/*
 * Builds small scenes, sends taps and drags through the Stage, and checks which handlers ran and
 * in what order. The fixture is itself a Stage, so tests reach the root, the display and the
 * pointer calls directly. Handlers made through AddButton and Note append a name to the shared
 * events list. A test must empty that list between steps, with std::exchange or through
 * WhoGetsATapAt, or old names would count towards the next expectation.
 */
#include "Platform/Scene/Button.h"
#include "Platform/Scene/Group.h"
#include "Platform/Scene/Mask.h"
#include "Support/Device/Stage.h"

#include <gmock/gmock.h>

using namespace Platform;
using testing::ElementsAre;

namespace {

struct Pointer : testing::Test, Stage {
    Button* AddButton(AnyNode parent, const std::string& name, Vec2 position = {}) {
        auto* button = Add<Button>(parent, {100, 100}, position);
        button->clicked().Subscribe(this, [this, name] { events.push_back(name); });
        return button;
    }

    void Note(AnyNode node, PointerAction action, const std::string& name) {
        ObservePointer(node, action).Subscribe(this, [this, name] { events.push_back(name); });
    }

    // Reports the last name recorded and empties the list, so successive calls don't see each
    // other's taps. The list must be empty beforehand: a leftover name would be returned where
    // nobody was hit.
    std::string WhoGetsATapAt(float x, float y) {
        TapAt(At(x, y));
        return events.empty() ? "nobody" : std::exchange(events, {}).back();
    }

    std::vector<std::string> events;
};

TEST_F(Pointer, EventsBubbleToTheNearestAncestorWithAHandlerButNeverToSiblingsBelow) {
    Button* button = AddButton(AddButton(root, "outer"), "button");
    // Neither of these two nodes has a handler. The first lies 200 to the right, outside its
    // 100-wide parent, and passes its tap up to it. The second covers the button at x = 30 but
    // hangs from the root, so its tap finds no handler.
    Add(button, {20, 20}, {200, 0});
    Add(root, {20, 20}, {30, 0});
    TapAt(At(200, 0));
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("button")) << "a child is hit outside its parent";
    EXPECT_EQ(WhoGetsATapAt(30, 0), "nobody");
}

TEST_F(Pointer, AMutedGroupStillBlocksAndOnlyOneWithoutHitsLetsThrough) {
    AddButton(root, "below");
    auto* group = Add<Group>(root, {});
    Button* above = AddButton(group, "above");

    group->alpha = 0;
    EXPECT_EQ(WhoGetsATapAt(0, 0), "above");
    group->interactable = false;
    EXPECT_EQ(WhoGetsATapAt(0, 0), "nobody");
    EXPECT_FALSE(CanTap(above));
    group->takesHits = false;
    EXPECT_EQ(WhoGetsATapAt(0, 0), "below");
    above->node().AddComponent<Group>()->ignoresParentGroups = true;
    EXPECT_EQ(WhoGetsATapAt(0, 0), "above");
}

TEST_F(Pointer, LayersSortHitsAndRotatedMasksClipThem) {
    auto* layer = Add<DrawingLayer>(root, {100, 20});
    layer->sortingOrder = 10;
    layer->node().rotation = 45;
    layer->node().AddComponent<Mask>();
    AddButton(layer, "layered");
    AddButton(root, "plain");

    // Both points are about 35 from the centre. The first lies along the turned layer, within its
    // half length of 50; the second lies across it, beyond its half height of 10. The turned
    // button alone would cover both, so the mask decides.
    EXPECT_EQ(WhoGetsATapAt(25, 25), "layered");
    EXPECT_EQ(WhoGetsATapAt(25, -25), "plain");
    layer->isEnabled = false;
    EXPECT_EQ(WhoGetsATapAt(25, 25), "plain");
}

TEST_F(Pointer, AScreenTallerThanWideTakesNoTapOutsideTheBandThatTheSceneCovers) {
    display.ReportWindowSize({200, 400});
    RunFrame();
    // The band is 200 wide and 100 high: the button reaches 50 beyond it each way.
    Add<Button>(root, {100, 200})->clicked().Subscribe(this, [this] { events.push_back("button"); });
    EXPECT_EQ(WhoGetsATapAt(0, 45), "button");
    EXPECT_EQ(WhoGetsATapAt(0, 55), "nobody");
    EXPECT_EQ(WhoGetsATapAt(0, -55), "nobody");
}

TEST_F(Pointer, AButtonMayBeDestroyedByItsOwnClickOrDuringThePress) {
    const Ref<Button> clicked = AddButton(root, "clicked");
    // This handler is subscribed after the one from AddButton, so "clicked" is recorded before the
    // button goes.
    clicked->clicked().Subscribe(*clicked, [&] { clicked->node().Destroy(); });
    Tap(clicked);
    EXPECT_FALSE(clicked);

    Button* pressed = AddButton(root, "pressed");
    PressAt(At(0, 0));
    pressed->node().Destroy();
    RunFrame();
    Release();
    EXPECT_THAT(events, ElementsAre("clicked"));
}

TEST_F(Pointer, ADragBeginsAfterTenPixelsCancelsTheClickAndKeepsItsTarget) {
    Node& list = AddNode(root, {});
    Button* button = AddButton(list, "click");
    Note(button, PointerAction::Up, "up");
    Note(list, PointerAction::BeginDrag, "begin");
    Note(list, PointerAction::EndDrag, "end");

    Drag(At(0, 0), At(9, 0));
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("up", "click"));
    // The pointer ends far outside the 100-wide button, yet the list still gets the end of the
    // drag.
    Drag(At(0, 0), At(400, 0));
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("begin", "up", "end"));

    PressAt(At(0, 0));
    engine().input().CancelPress();
    Release();
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("up"));

    ObservePointer(list, PointerAction::Drag).Subscribe(this, [](const auto& event) { event->dragTarget = nullptr; });
    Drag(At(0, 0), At(30, 0));
    EXPECT_THAT(events, ElementsAre("begin", "up")) << "no end follows once the target is cleared";
}

} // namespace
