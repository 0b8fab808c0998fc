/*
 * Drags, wheels and sets scroll areas and sliders, then compares positions and reported values
 * with worked-out numbers. The scrolling tests share a fixture that builds one area and counts its
 * change events; the slider tests build their own Stage. Movement and reports need frames to pass,
 * so an expectation follows RunFrames, Settle or a pointer call.
 */
#include "Platform/Scene/ScrollArea.h"
#include "Platform/Scene/Slider.h"
#include "Support/Device/Stage.h"
#include "Support/Engine/Vec2Matcher.h"

using namespace Platform;

namespace {

/// A row of 1200 units behind a window of 200, at its left end.
struct Scrolling : testing::Test, Stage {
    Scrolling() {
        area->content = &content;
        area->vertical = false;
        content.AddComponent<Image>();
        RunFrames(2);
        // Subscribing after two frames keeps changes made while the scene first settles out of the
        // count.
        area->valueChanged().Subscribe(this, [this] { ++changeCount; });
    }

    ScrollArea* area = Add<ScrollArea>(root, {200, 100});
    // Content 1200 wide centred at 500 has its left edge at -100, as has the window of 200. The
    // offset of 7 shows any unwanted vertical movement.
    Node& content = AddNode(area, {1200, 300}, {500, 7});
    int changeCount = 0;
};

TEST_F(Scrolling, ContentFollowsThePointerAndCoastsOnAlongItsOwnAxisOnly) {
    PressAt(At(0, 0));
    MovePointerTo(At(-10, 0));
    MovePointerTo(At(-310, 40), 60);
    // The first 10 pixels start the drag without moving the content; the next 300 take it from 500
    // to 200.
    EXPECT_THAT(content.anchoredPosition, IsAt(200, 7));
    EXPECT_NEAR(area->velocity().x, -300, 1);

    Release();
    Settle();
    // Speed falls to 0.135 of itself each second, so the remaining way is the speed divided by
    // -ln(0.135): 300 / 2.0025 is about 150, and the content stops near 50.
    EXPECT_NEAR(content.anchoredPosition.x, 200 - 300 / -std::log(0.135), 5);
    EXPECT_EQ(content.anchoredPosition.y, 7);
}

TEST_F(Scrolling, OvershootIsDampedAndSpringsBack) {
    PressAt(At(0, 0));
    MovePointerTo(At(10, 0));
    MovePointerTo(At(210, 0));
    // Pulled 200 past its end, the content follows by only about 71.
    EXPECT_NEAR(content.anchoredPosition.x - 500, (1 - 1 / 1.55) * 200, 0.01);
    Release();
    Settle();
    EXPECT_THAT(content.anchoredPosition, IsAt(500, 7));

    content.sizeDelta.x = 50;
    content.pivot.x = 0;
    Settle();
    EXPECT_THAT(content.anchoredPosition, IsAt(-100, 7)) << "small content rests about its pivot";
}

TEST_F(Scrolling, ZeroIsLeftOrBottomAndAChangeIsReportedOnceAFrameWhileEnabled) {
    area->vertical = true;
    area->SetNormalizedPosition({1, 1});
    area->SetNormalizedPosition({0.25, 0});
    RunFrames(3);
    // The hidden part is 1000 wide and 200 high. A quarter of the width takes x from 500 to 250; y
    // = 0 lines up the bottom edges, which puts the centre 100 up. Both calls fall within one
    // frame and give one report.
    EXPECT_THAT(content.anchoredPosition, IsAt(250, 100));
    EXPECT_EQ(changeCount, 1);

    area->vertical = false;
    TurnWheelAt(At(0, 0), -2);
    EXPECT_THAT(area->normalizedPosition(), IsAt(0.35, 0));
    EXPECT_EQ(changeCount, 2);

    area->isEnabled = false;
    area->SetNormalizedPosition({});
    RunFrame();
    EXPECT_EQ(changeCount, 2);
}

TEST(Sliding, APressOnTheTrackJumpsAndOneOnTheHandleKeepsItsGrip) {
    Stage stage;
    Node& track = Stage::Add(stage.root, {200, 20})->node();
    Node& handle = Stage::Add(track, {40, 0})->node();
    auto* slider = track.AddComponent<Slider>();
    slider->SetHandle(handle);
    std::vector<float> values;
    slider->valueChanged().Subscribe(stage, [&](float value) { values.push_back(value); });

    stage.TapAt(stage.At(0, 0));
    EXPECT_THAT(handle.anchorMax, IsAt(0.5, 1));
    // The grab is 15 right of the handle's centre, so the centre ends at 50, which is 150 of 200
    // along the track, or 0.75. Setting 0.75 again reports nothing, and 4 is clamped to 1.
    stage.Drag(stage.At(15, 0), stage.At(65, 0), 1);
    slider->SetValue(0.75f);
    slider->SetValue(4);
    EXPECT_THAT(values, testing::ElementsAre(0.5f, 0.75f, 1.f));
}

TEST(Sliding, ATurnedSliderKeepsTheGripAlongItsOwnTrack) {
    // A handle grabbed 15 past its centre and dragged 50 along the track, wandering 6 across it on the way.
    for (const float rotation : {90.f, -90.f, 30.f, 200.f}) {
        SCOPED_TRACE(rotation);
        Stage stage;
        Node& slider = Stage::AddNode(stage.root, {200, 20}, {30, -10});
        slider.rotation = rotation;
        Node& track = Stage::AddNode(slider, {-40, 0});
        track.anchorMin = {0, 0};
        track.anchorMax = {1, 1};
        Node& handle = Stage::Add(track, {40, 0})->node();
        auto* control = slider.AddComponent<Slider>();
        control->SetHandle(handle);
        control->SetValue(0.5f);

        stage.Drag(track.LocalToWorld({15, 0}), track.LocalToWorld({65, 6}), 4);
        // Stretched anchors less 40 leave a track of 160, so 50 along it adds 0.3125 to 0.5. The 6
        // across it add nothing.
        EXPECT_NEAR(control->value(), 0.8125f, 1e-4f);
        EXPECT_NEAR(handle.WorldToLocal(track.LocalToWorld({65, 6})).x, 15, 1e-2f);
    }
}

} // namespace
