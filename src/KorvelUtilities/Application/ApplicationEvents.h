#pragma once

#include "Platform/Streams/Observable.h"

#include <string>

namespace KorvelUtilities::Application {

/// What happens to the app as a whole, as streams that fire on the main thread.
class ApplicationEvents {
public:
    /// True when the app goes to the background, false when it comes back.
    static Platform::Observable<bool> applicationPaused();
    static Platform::Observable<Platform::Unit> applicationDidBecomeActive();
    static Platform::Observable<Platform::Unit> applicationDidBecomeInactive();

    /// Only real changes after the subscription.
    static Platform::Observable<Platform::Unit> screenOrientationChanged();

    /// The name of each scene that has finished loading.
    static Platform::Observable<std::string> didLoadScene();
};

} // namespace KorvelUtilities::Application
