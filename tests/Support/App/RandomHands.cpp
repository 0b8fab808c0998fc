/*
 * Chooses random places and texts for input. Places come from the controls now on screen, checked
 * with CanTap, and fall back to a fixed spot. Choices are drawn through Next or Pick, so the same
 * seed and the same screens repeat the same run.
 */
#include "Support/App/RandomHands.h"

namespace {

/// A place that no control covers on any of the layouts.
constexpr Platform::Vec2 besideEverything{5, 300};

} // namespace

std::vector<Platform::Vec2>
RandomHands::PlacesOfControls(const std::function<bool(const Platform::Control*)>& isWanted) {
    std::vector<Platform::Vec2> places;
    for (const Platform::Control* control : app_.All<Platform::Control>()) {
        // An empty filter lets every control through. The filter runs first, which spares the hit
        // test for controls nobody wants.
        if ((!isWanted || isWanted(control)) && app_.CanTap(control)) {
            places.push_back(TestDevice::CenterOf(control));
        }
    }
    return places;
}

Platform::Vec2 RandomHands::PlaceToTouch(const std::function<bool(const Platform::Control*)>& isWanted) {
    // One call in ten without a filter lands anywhere on the display. With a filter no number is
    // drawn here.
    if (!isWanted && Next(10) == 0) {
        const Platform::PixelSize screen = app_.display.size;
        return {static_cast<float>(Next(screen.width)), static_cast<float>(Next(screen.height))};
    }
    // Drawn without putting back until one takes the tap, which is as fair as a draw among those that do, and
    // spares asking every control.
    std::vector<Platform::Control*> controls = app_.All<Platform::Control>();
    if (isWanted) {
        std::erase_if(controls, [&isWanted](const Platform::Control* control) { return !isWanted(control); });
    }
    // The extra number stands for touching beside everything. With four controls left that has one
    // chance in five, and once a covered one is dropped, one in four. If only one of the four can
    // be tapped, the two outcomes come out even.
    while (!controls.empty() && Next(static_cast<int>(controls.size()) + 1) != 0) {
        const auto drawn = controls.begin() + Next(static_cast<int>(controls.size()));
        if (app_.CanTap(*drawn)) {
            return TestDevice::CenterOf(*drawn);
        }
        controls.erase(drawn);
    }
    return besideEverything;
}

void RandomHands::Type() {
    // The lone \xc3 begins a UTF-8 character that never ends. The last text gives its length, 8,
    // because a plain literal would stop at the zero byte after "nul".
    static const std::vector<std::string> texts{"Ada",
                                                " ",
                                                "\t",
                                                "<b>bold</b> [i]",
                                                "{0} %s \\n",
                                                "Zoë Ångström",
                                                "漢字のなまえ",
                                                "🎨🖌️",
                                                "a very long name that no field is wide enough to hold",
                                                "\xc3",
                                                std::string("nul\0byte", 8)};
    app_.Type(Pick(texts));
}
