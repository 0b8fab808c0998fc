#include "Support/Engine/FakeServices.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Platform;

namespace {

struct Request {
    std::optional<PixelSize> size;
    std::optional<bool> fullScreen;
    PixelSize screenAfterwards;
};

struct WindowSystemCase {
    std::string name;
    bool refusesFullScreen = false;
    std::optional<PixelSize> largestWindow;
    std::vector<Request> requests;
};

void PrintTo(const WindowSystemCase& windowSystem, std::ostream* out) {
    *out << windowSystem.name;
}

class WindowRequestsTest : public testing::TestWithParam<WindowSystemCase> {};

// The display's full-screen size is 1920x1080, and the window starts at 1280x720.
INSTANTIATE_TEST_SUITE_P(
    Platform, WindowRequestsTest,
    testing::Values(
        WindowSystemCase{"AGrantedSize", false, std::nullopt, {{PixelSize{1600, 900}, {}, {1600, 900}}}},
        WindowSystemCase{"ASizeKeptInsideTheDesktop",
                         false,
                         PixelSize{1600, 860},
                         {{PixelSize{1920, 1080}, {}, {1600, 860}}, {PixelSize{1024, 768}, {}, {1024, 768}}}},
        WindowSystemCase{"FullScreenWithoutAWindowManager",
                         true,
                         std::nullopt,
                         {{PixelSize{1280, 720}, true, {1280, 720}}, {PixelSize{1280, 720}, false, {1280, 720}}}},
        WindowSystemCase{"LeavingFullScreenBringsBackTheWindowsOwnSize",
                         false,
                         std::nullopt,
                         {{PixelSize{1280, 720}, true, {1920, 1080}}, {PixelSize{1920, 1080}, false, {1280, 720}}}},
        WindowSystemCase{"ASizeChosenInFullScreenWaitsForTheWindow",
                         false,
                         std::nullopt,
                         {{PixelSize{1280, 720}, true, {1920, 1080}},
                          {PixelSize{1024, 768}, {}, {1920, 1080}},
                          {PixelSize{1920, 1080}, false, {1024, 768}}}}),
    [](const auto& info) { return info.param.name; });

TEST_P(WindowRequestsTest, TheScreenTakesTheSizeThatTheWindowGot) {
    FakeDisplay display;
    display.refusesFullScreen = GetParam().refusesFullScreen;
    if (const auto largest = GetParam().largestWindow) {
        display.resizing = [largest = *largest](PixelSize asked) {
            return PixelSize{std::min(asked.width, largest.width), std::min(asked.height, largest.height)};
        };
    }
    display.CarryOutRequests();
    EXPECT_EQ(display.size, (PixelSize{1280, 720})) << "Nothing was asked";

    for (const Request& request : GetParam().requests) {
        if (request.fullScreen) {
            display.SetFullScreen(*request.fullScreen);
        }
        if (request.size) {
            display.SetResolution(*request.size);
        }
        EXPECT_TRUE(display.requests.isPending());
        display.CarryOutRequests();
        EXPECT_EQ(display.size, request.screenAfterwards);
        EXPECT_FALSE(display.requests.isPending());
        if (request.fullScreen) {
            EXPECT_EQ(display.isFullScreen(), *request.fullScreen) << "As asked, granted or not";
        }
    }
}

} // namespace
