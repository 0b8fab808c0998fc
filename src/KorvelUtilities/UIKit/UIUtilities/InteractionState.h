#pragma once

#include "KorvelUtilities/EngineCore/PlatformNames.h"

namespace KorvelUtilities::UIKit {

/// The app-wide input lock. While any token holds it, taps and card drags are dropped; the back key is not.
class InteractionState {
public:
    /// Locks until the token is unregistered or ends: a tween when it completes or is killed, a view when it is
    /// destroyed, a bag when it is cleared. Registering a token twice counts once.
    static void RegisterUninterruptableProcedure(Owner token);
    static void UnregisterUninterruptableProcedure(Owner token);

    /// Registers the tween only when it starts, for one that waits in a chain or a sequence.
    static void RegisterWhenStarted(const Tween& tween);

    static bool isInteractionForbidden();

    /// Whether a tap on the node's control counts: only once the player can see it, and while nothing holds the lock.
    /// The platform still hits a control that is faded out or shrunk to nothing, so that it keeps the tap from what
    /// lies below; this drops the tap.
    static bool TakesTapsOn(const Platform::Node& node);
};

} // namespace KorvelUtilities::UIKit
