#pragma once

#include "KorvelUtilities/UIKit/UINavigation/UIElements/UIScreen.h"

#include <functional>
#include <optional>
#include <vector>

namespace KorvelUtilities::UIKit {

class UIWindow;

/// Remembers, for each screen that a scene opens over its base, how to build it again as it is, so that a scene laid
/// out anew for another screen size can bring back what was open.
class ScreensToOpenAgain {
public:
    using OpenAgain = std::function<void()>;

    /// Takes the place of what was remembered for the same screen. An empty `openAgain` marks a screen that cannot be
    /// built again, such as one that answers to a view that would go.
    void Remember(UIScreen* screen, OpenAgain openAgain);

    /// How to open again every screen that lies above the base of these windows, in the order in which they were
    /// opened; none while one of them is coming or going, or was not remembered. The answers are forgotten.
    std::optional<std::vector<OpenAgain>> TakeAbove(const std::vector<UIWindow*>& windows);

    /// Opens the screens again in order, each once these windows are at rest from the one before, as they were opened
    /// at first: a screen that is still coming in would make the next wait in its window's queue, unseen by what
    /// follows its opening. The input waits until all are open.
    void OpenInTurn(std::vector<OpenAgain> openings, std::vector<UIWindow*> windows);

private:
    struct Opened {
        Platform::Ref<UIScreen> screen;
        OpenAgain openAgain;
    };

    std::vector<Opened> opened_;
    Platform::DisposeBag reopening_;
};

} // namespace KorvelUtilities::UIKit
