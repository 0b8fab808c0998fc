/*
 * Turns engine signals into streams: pausing is split in two by its flag, and orientation, which
 * is polled, becomes a stream of changes.
 */
#include "KorvelUtilities/Application/ApplicationEvents.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Services/IDisplay.h"
#include "Platform/Scene/SceneManager.h"
#include "Platform/Streams/Timers.h"

namespace KorvelUtilities::Application {

using Platform::Engine;
using Platform::Observable;
using Platform::Unit;

namespace {

constexpr double orientationPollInterval = 0.2;

} // namespace

Observable<bool> ApplicationEvents::applicationPaused() {
    return Engine::Current().pauseChanged();
}

Observable<Unit> ApplicationEvents::applicationDidBecomeActive() {
    return applicationPaused().Where([](bool isPaused) { return !isPaused; }).AsUnit();
}

Observable<Unit> ApplicationEvents::applicationDidBecomeInactive() {
    return applicationPaused().Where([](bool isPaused) { return isPaused; }).AsUnit();
}

Observable<Unit> ApplicationEvents::screenOrientationChanged() {
    // One shared timer serves all subscribers. Each takes the current orientation at once as its
    // baseline, which Skip(1) keeps quiet, and hears of a turn at the next tick. Without
    // StartWith, a turn before the first tick would go unnoticed.
    static const auto ticks = Platform::Interval(orientationPollInterval).Share();
    return ticks.StartWith(Platform::unit)
        .Select([] { return Engine::Current().services().display.orientation(); })
        .DistinctUntilChanged()
        .Skip(1)
        .AsUnit();
}

Observable<std::string> ApplicationEvents::didLoadScene() {
    return Engine::Current().scenes().sceneLoaded();
}

} // namespace KorvelUtilities::Application
