#pragma once

#include "Platform/Core/DisposeBag.h"

#include <functional>

namespace KorvelUtilities::UIKit {

/// The rules by which every scene is laid out again for a new window shape; the scene's own part is to build its
/// screens anew, with `ScreensToOpenAgain` and `ControlStates` carrying over what the old ones showed.
class Relayout {
public:
    /// Makes every new layout wait until `token` ends, while input goes on: a card that is held or on its way, which
    /// belongs to the screen that it was taken from.
    static void WaitWhile(Platform::Owner token);

    /// Whether a new layout may start: nothing holds input and nothing makes it wait.
    static bool isAllowed();

    /// Runs `layOut` if a new layout may start, and answers whether it did and could. Its screens are at rest before
    /// the frame is drawn: whatever entrance they start is over at once, so no animation plays again.
    static bool Run(const std::function<bool()>& layOut);

    /// Runs `change`, and brings what it set moving to its end at once.
    static void Settled(const std::function<void()>& change);
};

} // namespace KorvelUtilities::UIKit
