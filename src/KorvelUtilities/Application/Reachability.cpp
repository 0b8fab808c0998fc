/*
 * Polls the system for network access and reports when the answer differs from the last one.
 */
#include "KorvelUtilities/Application/Reachability.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Services/ISystem.h"
#include "Platform/Streams/Timers.h"

namespace KorvelUtilities::Application {

namespace {

constexpr double pollInterval = 0.3;

} // namespace

bool Reachability::isNetworkReachable() {
    return Platform::Engine::Current().services().system.isNetworkReachable();
}

Platform::Observable<Platform::Unit> Reachability::networkReachabilityChanged() {
    // The polling is shared, but each subscription compares for itself, so a late subscriber also
    // gets its first signal.
    static const auto polls = Platform::Interval(pollInterval).Select(&isNetworkReachable).Share();
    return polls.DistinctUntilChanged().AsUnit();
}

} // namespace KorvelUtilities::Application
