#pragma once

#include "KorvelUtilities/Base/System/Random.h"
#include "Platform/Scene/Control.h"
#include "Support/App/TestApp.h"

#include <functional>

/// Hands that tap, drag, type and press Escape at random, through the real hit-testing. Seeded, so that what they
/// break breaks again.
class RandomHands {
public:
    RandomHands(TestApp& app, std::uint64_t seed) : app_(app), random_(seed) {}

    /// Uniform in [0, end).
    int Next(int end) { return random_.Next(0, end); }

    template <class T>
    T Pick(const std::vector<T>& choices) {
        return choices.at(Next(static_cast<int>(choices.size())));
    }

    /// The middles of the controls that a tap would reach, among those that `isWanted` lets through.
    std::vector<Platform::Vec2>
    PlacesOfControls(const std::function<bool(const Platform::Control*)>& isWanted = nullptr);

    /// Somewhere that takes taps, or beside everything. Without a filter, now and then anywhere at all.
    Platform::Vec2 PlaceToTouch(const std::function<bool(const Platform::Control*)>& isWanted = nullptr);

    void Tap(const std::function<bool(const Platform::Control*)>& isWanted = nullptr) {
        app_.TapAt(PlaceToTouch(isWanted));
    }
    /// From one place to another, flinging or not.
    void Drag() { app_.Drag(PlaceToTouch(), PlaceToTouch(), Pick<int>({2, 3, 8, 12})); }
    void TurnWheel() { app_.TurnWheelAt(PlaceToTouch(), Pick<float>({-3, -1, 1, 4})); }
    /// Names, scripts, markup and nonsense, into whatever field has the focus.
    void Type();
    void Escape() { app_.PressKey(Platform::Key::Escape); }

    /// As long as an impatient person waits before the next touch.
    void Pause() { app_.RunFor(Pick<double>({0, 0.05, 0.15, 0.3, 0.45, 0.7})); }

private:
    TestApp& app_;
    KorvelUtilities::Base::Random random_;
};
