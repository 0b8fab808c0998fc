/*
 * Runs a fake display through scripted requests and checks the size, resolution and mode it
 * reports before and after the window system answers. A case sets how many frames the answer
 * takes, whether full screen is refused and how large a window may become. Its steps run in order
 * on one display, so each step starts from the state that the one before it left behind.
 */
#include "Support/Engine/FakeServices.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Platform;

namespace {

/// The app asks for a size or a change of mode, or the window takes a size that nobody asked for; then the window
/// system answers.
struct Step {
    // Asked for through SetResolution; empty when the step asks for no size.
    std::optional<PixelSize> size;
    std::optional<bool> fullScreen;
    // The expected display.size once the answer is in. In full screen it differs from the
    // resolution: choosing 1024x768 there leaves the screen at 1920x1080, and the window takes
    // 1024x768 when full screen is left.
    PixelSize screen;
    PixelSize resolution;
    // A size that the window reports by itself. It must show at once, without waiting for
    // answerFrames.
    std::optional<PixelSize> unasked = {};
};

struct WindowSystemCase {
    std::string name;
    // How many frames still show the old size after a request. With 0 the next BeginFrame already
    // brings the answer.
    int answerFrames = 0;
    bool refusesFullScreen = false;
    // Limits width and height separately, so 1920x1080 against 1600x860 gives 1600x860, while
    // 1024x768 passes unchanged.
    std::optional<PixelSize> largestWindow;
    std::vector<Step> steps;
};

// GoogleTest finds this by argument-dependent lookup and prints the name where it would otherwise
// dump the bytes of the struct.
void PrintTo(const WindowSystemCase& windowSystem, std::ostream* out) {
    *out << windowSystem.name;
}

class WindowRequestsTest : public testing::TestWithParam<WindowSystemCase> {};

/// As long as a window manager that takes 0.3 s.
constexpr int late = 18;

// The display's full-screen size is 1920x1080, and the window starts at 1280x720.
INSTANTIATE_TEST_SUITE_P(
    Platform, WindowRequestsTest,
    testing::Values(
        WindowSystemCase{
            "AGrantedSize", 0, false, std::nullopt, {{PixelSize{1600, 900}, {}, {1600, 900}, {1600, 900}}}},
        WindowSystemCase{"ASizeKeptInsideTheDesktop",
                         0,
                         false,
                         PixelSize{1600, 860},
                         {{PixelSize{1920, 1080}, {}, {1600, 860}, {1600, 860}},
                          {PixelSize{1024, 768}, {}, {1024, 768}, {1024, 768}}}},
        WindowSystemCase{"FullScreenWithoutAWindowManager",
                         0,
                         true,
                         std::nullopt,
                         {{{}, true, {1280, 720}, {1280, 720}}, {{}, false, {1280, 720}, {1280, 720}}}},
        WindowSystemCase{"ASizeChosenInFullScreenIsTakenWhenItIsLeft",
                         0,
                         false,
                         std::nullopt,
                         {{PixelSize{1280, 720}, true, {1920, 1080}, {1280, 720}},
                          {PixelSize{1024, 768}, {}, {1920, 1080}, {1024, 768}},
                          {PixelSize{1024, 768}, false, {1024, 768}, {1024, 768}}}},
        WindowSystemCase{"ALateWindowManager",
                         late,
                         false,
                         std::nullopt,
                         {{PixelSize{1024, 576}, {}, {1024, 576}, {1024, 576}},
                          {PixelSize{1024, 576}, true, {1920, 1080}, {1024, 576}},
                          {PixelSize{1600, 900}, {}, {1920, 1080}, {1600, 900}},
                          {PixelSize{1600, 900}, false, {1600, 900}, {1600, 900}}}},
        WindowSystemCase{"ALateWindowManagerThatNeverGrantsTheSize",
                         late,
                         false,
                         PixelSize{1600, 860},
                         {{PixelSize{1920, 1080}, {}, {1600, 860}, {1600, 860}},
                          {{}, true, {1920, 1080}, {1600, 860}},
                          {{}, false, {1600, 860}, {1600, 860}}}},
        WindowSystemCase{"SizesThatNobodyAskedFor",
                         late,
                         false,
                         std::nullopt,
                         {{{}, {}, {1000, 700}, {1000, 700}, PixelSize{1000, 700}},
                          {{}, true, {1920, 1080}, {1000, 700}},
                          {{}, {}, {1900, 1000}, {1000, 700}, PixelSize{1900, 1000}},
                          {{}, false, {1000, 700}, {1000, 700}}}}),
    [](const auto& info) { return info.param.name; });

TEST_P(WindowRequestsTest, TheScreenTakesEachSizeThatTheWindowReportsWheneverItComes) {
    FakeDisplay display;
    display.answerFrames = GetParam().answerFrames;
    display.refusesFullScreen = GetParam().refusesFullScreen;
    if (const auto largest = GetParam().largestWindow) {
        // The limit is captured by value, because the local optional ends with this block while
        // the display goes on using the function.
        display.resizing = [largest = *largest](PixelSize asked) {
            return PixelSize{std::min(asked.width, largest.width), std::min(asked.height, largest.height)};
        };
    }
    display.BeginFrame();
    EXPECT_EQ(display.size, (PixelSize{1280, 720})) << "Nothing was asked";

    for (const Step& step : GetParam().steps) {
        // Taken before the requests, so that the loop below can tell that asking alone does not
        // change the size.
        const PixelSize before = display.size;
        if (step.fullScreen) {
            display.SetFullScreen(*step.fullScreen);
        }
        if (step.size) {
            display.SetResolution(*step.size);
        }
        if (step.unasked) {
            display.ReportWindowSize(*step.unasked);
        }
        // The optionals are tested for presence, not for their value, so asking to leave full
        // screen (false) counts as a request too. A size that nobody asked for must not make the
        // display busy.
        EXPECT_EQ(display.isBusy(), step.size || step.fullScreen);
        // For a late window manager 18 frames must keep the old size and the 19th brings the
        // answer; with 0 the loop is skipped.
        for (int frame = 0; frame < GetParam().answerFrames; ++frame) {
            display.BeginFrame();
            EXPECT_EQ(display.size, step.unasked.value_or(before)) << "Before the window system answered";
        }
        display.BeginFrame();
        EXPECT_EQ(display.size, step.screen);
        EXPECT_EQ(display.resolution(), step.resolution);
        EXPECT_FALSE(display.isBusy());
        // A refusal shows in the size but not in the mode: without a window manager the screen
        // stays at 1280x720, yet isFullScreen() is true after the first step.
        if (step.fullScreen) {
            EXPECT_EQ(display.isFullScreen(), *step.fullScreen) << "As asked, granted or not";
        }
    }
}

} // namespace
