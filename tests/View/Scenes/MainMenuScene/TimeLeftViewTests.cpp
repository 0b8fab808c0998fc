/*
 * Checks how a number of seconds is written as a clock, and that the clock's two times take and
 * lose the warning colour as they change.
 */
#include "Support/App/TestScene.h"
#include "View/Scenes/MainMenuScene/Controls/TimeLeftView.h"

#include <gtest/gtest.h>

TEST(TimeLeftView, ShowsHoursAndMinutesFromAnHourUp) {
    // Below 3600 the text is minutes and seconds, from there on hours and minutes. Fractions and
    // left-over seconds are dropped: 3725 is 1 h 2 min 5 s and gives 01:02. Hours do not wrap at
    // 24, and a negative time loses its sign.
    const std::pair<double, const char*> cases[] = {{59.9, "00:59"}, {754, "12:34"},  {3599, "59:59"},
                                                    {3600, "01:00"}, {3725, "01:02"}, {129600, "36:00"},
                                                    {-5, "00:05"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimeLeftView::FormatSeconds(seconds), text) << seconds;
    }
}

TEST(TimeLeftView, AReusedClockForgetsThatItRanOut) {
    TestScene scene;
    auto* clock = UIObject::Create<TimeLeftView>(scene.window, "Clock", {100, 50});
    const auto hasRunOut = [](const Label* time) { return time->color == ThemeColor::MainMenu::runOutOfTimeColor; };

    clock->UpdateTimeForCurrentPlayer(0, 30);
    EXPECT_TRUE(hasRunOut(clock->timeLeftText));
    EXPECT_FALSE(hasRunOut(clock->reserveTimeLeftText));

    clock->UpdateTimeForCurrentPlayer(0, 0);
    EXPECT_TRUE(hasRunOut(clock->reserveTimeLeftText));

    // A reserve of zero is not marked while the main time still runs.
    clock->UpdateTimeForCurrentPlayer(30, 0);
    EXPECT_FALSE(hasRunOut(clock->timeLeftText));
    EXPECT_FALSE(hasRunOut(clock->reserveTimeLeftText));
}
