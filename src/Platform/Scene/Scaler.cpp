#include "Platform/Scene/Scaler.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Services/IDisplay.h"

namespace Platform {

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
    const Vec2 screen = Engine::Current().services().display.screenSize().ToVec2();
    node().sizeDelta = screen / scaleFactor_;
    node().SetScale(scaleFactor_);
    node().SetWorldPosition(screen * node().pivot);
}

} // namespace Platform
