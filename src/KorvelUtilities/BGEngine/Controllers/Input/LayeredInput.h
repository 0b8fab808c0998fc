#pragma once

#include "KorvelUtilities/EngineCore/PlatformNames.h"

namespace KorvelUtilities::BGEngine {

/// The back key, for the front-most thing only.
class LayeredInput {
public:
    /// A press goes to the newest subscription that is still alive, and the next 0.3 s of presses to nobody. Subscribe
    /// with an owner that ends when the screen or popup closes. A screen listens through `UIScreen::backKeyTapped`,
    /// which subscribes only while the screen is in front.
    static Observable<Unit> escapeTapped();

    /// Every press, for everybody.
    static Observable<Unit> crossPlatformEscapeTapped();

    /// Every press that somebody listens for, also a dropped one. The app answers it with a click.
    static Observable<Unit> escapeHeard();
};

} // namespace KorvelUtilities::BGEngine
