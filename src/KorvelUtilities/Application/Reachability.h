#pragma once

#include "Platform/Streams/Observable.h"

namespace KorvelUtilities::Application {

class Reachability {
public:
    static bool isNetworkReachable();

    /// Fires at the first poll after subscription, and then whenever `isNetworkReachable()` has changed.
    static Platform::Observable<Platform::Unit> networkReachabilityChanged();
};

} // namespace KorvelUtilities::Application
