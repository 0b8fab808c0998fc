/*
 * Shows two clocks, main and reserve time, beside a clock icon. SetUp places them for the game or
 * the menu, and each UpdateTimeForCurrentPlayer decides from the main time alone which of them is
 * running, then writes both texts, colours and scales.
 */
#include "View/Scenes/MainMenuScene/Controls/TimeLeftView.h"

#include "Bundle/Images/Gameplay.h"
#include "Bundle/Images/Icons.h"

#include <cmath>

namespace {

void ShowTime(Label* label, double seconds, bool isRunning, bool hasRunOut) {
    label->text = TimeLeftView::FormatSeconds(seconds);
    label->color =
        hasRunOut ? ThemeColor::MainMenu::runOutOfTimeColor : ThemeColor::MainMenu::timeLeftForActivePlayerText;
    label->node().SetScale(isRunning ? 1 : 0.85f);
}

} // namespace

// 3725 seconds give 01:02, in hours and minutes, and 125.9 give 02:05, in minutes and seconds. A
// time slightly below zero, such as -5.5, shows as 00:05.
std::string TimeLeftView::FormatSeconds(double seconds) {
    // Rounded down before formatting, because {:02.0f} rounds to the nearest number and would show
    // 59.7 seconds as 00:60.
    const double wholeSeconds = std::floor(std::abs(seconds));
    const double wholeMinutes = std::floor(wholeSeconds / 60);
    const double minutesInHour = std::fmod(wholeMinutes, 60);
    return seconds >= 3600 ? fmt::format("{:02.0f}:{:02.0f}", std::floor(wholeMinutes / 60), minutesInHour)
                           : fmt::format("{:02.0f}:{:02.0f}", minutesInHour, std::fmod(wholeSeconds, 60));
}

void TimeLeftView::Initialize() {
    UIView::Initialize();
    // Taps pass through to whatever lies behind the clocks.
    varnelGroup->takesHits = false;
    AnchorToStretchInParent(
        UIObject::CreateImage(this, "Background", BundleAssets::Image::Gameplay::timeLeftBackground));
    timeLeftText = CreateTimeLabel("Time");
    reserveTimeLeftText = CreateTimeLabel("Reserve time");
    timeImage_ = UIObject::CreateImage(this, "Clock", BundleAssets::Image::Icons::timeIcon, {19, 22.2f});
}

Label* TimeLeftView::CreateTimeLabel(std::string name) {
    auto* label = UIObject::CreateLabel(this, std::move(name), ThemeTextAttributes::Hud::timeLeftBigText,
                                        ThemeColor::MainMenu::timeLeftForActivePlayerText, TextAlignment::Midline);
    SetSize(label, 70, 18);
    return label;
}

// Each part is placed against one placed before it, so the order matters: the reserve time follows
// the main time, and in the game that follows the icon.
void TimeLeftView::SetUp(Style style) {
    if (style == Style::MainMenu) {
        AnchorTo(timeImage_, ReferencePoint::Left, {6, 0});
        AnchorTo(timeLeftText, ReferencePoint::Top, {8, -7});
        SetOffset(reserveTimeLeftText, ReferencePoint::Top, ReferencePoint::Bottom, timeLeftText, {0, -2});
    } else {
        AnchorTo(timeImage_, ReferencePoint::Left, {8, 0});
        SetOffset(timeLeftText, ReferencePoint::Left, ReferencePoint::Right, timeImage_, {5, 0});
        SetOffset(reserveTimeLeftText, ReferencePoint::Left, ReferencePoint::Right, timeLeftText, {-10, 0});
    }
}

void TimeLeftView::UpdateTimeForCurrentPlayer(double mainSeconds, double reserveSeconds) {
    // With 90 main seconds left, 01:30 is at full size and the reserve at 0.85. At 0 the main time
    // shrinks and takes the run-out colour, while the reserve grows.
    const bool isOnReserve = mainSeconds <= 0;
    ShowTime(timeLeftText, mainSeconds, /*isRunning=*/!isOnReserve, /*hasRunOut=*/isOnReserve);
    // An empty reserve takes the run-out colour only once the main time is gone too, so a player
    // without any reserve is not warned early.
    ShowTime(reserveTimeLeftText, reserveSeconds, /*isRunning=*/isOnReserve, isOnReserve && reserveSeconds <= 0);
}
