/*
 * Narrows the engine's stream of key presses to one key; the back button uses the same filter with
 * Escape.
 */
#include "KorvelUtilities/Application/InputEvents.h"

#include "Platform/Core/Engine.h"

namespace KorvelUtilities::Application {

Platform::Observable<Platform::Unit> InputEvents::ObserveKeyDown(Platform::Key key) {
    const auto presses = Platform::Engine::Current().input().keyPressed();
    return presses.Where([key](Platform::Key pressed) { return pressed == key; }).AsUnit();
}

} // namespace KorvelUtilities::Application
