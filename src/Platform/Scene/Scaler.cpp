/*
 * Sizes, scales and places its node to cover an area of the screen, on waking, when the factor
 * changes and again in each late update, so a resized screen needs no event.
 */
#include "Platform/Scene/Scaler.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Services/IDisplay.h"

namespace Platform {

Rect Scaler::CoveredArea(Vec2 screen) {
    if (screen.y <= screen.x) {
        return {{}, screen};
    }
    // A 1080 by 1920 screen gives 1080 by 607.5, raised by 656.25.
    const Vec2 twin(screen.x, screen.x * screen.x / screen.y);
    return {{0, (screen.y - twin.y) / 2}, twin};
}

void Scaler::SetScaleFactor(float scaleFactor) {
    scaleFactor_ = scaleFactor;
    FitToScreen();
}

void Scaler::Awake() {
    FitToScreen();
    RequestLateUpdates();
}

bool Scaler::LateUpdate(float) {
    FitToScreen();
    return false;
}

void Scaler::FitToScreen() {
    const Rect area = CoveredArea(Engine::Current().services().display.screenSize().ToVec2());
    // Divided here because the scale below multiplies it back to pixels.
    node().sizeDelta = area.size / scaleFactor_;
    node().SetScale(scaleFactor_);
    node().SetWorldPosition(area.origin + area.size * node().pivot);
}

} // namespace Platform
