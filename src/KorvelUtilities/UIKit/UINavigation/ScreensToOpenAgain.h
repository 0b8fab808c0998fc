#pragma once

#include "KorvelUtilities/UIKit/UINavigation/UIElements/UIScreen.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace KorvelUtilities::UIKit {

class UIWindow;

/// Remembers, for each screen that a scene opens over its base, how to build it again as it is, so that a scene laid
/// out anew for another screen size can bring back what was open, and what waited in a window's queue.
class ScreensToOpenAgain {
public:
    using OpenAgain = std::function<void()>;
    /// Stands for a screen, then for each screen that opens again in its place; empty once it has gone for good. What
    /// answers a screen later, such as a request that it sent, finds the one shown by then through it.
    using Lasting = std::shared_ptr<const Platform::Ref<UIScreen>>;

    struct Reopening {
        OpenAgain open;
        std::shared_ptr<Platform::Ref<UIScreen>> lasting;
    };

    /// Takes the place of what was remembered for the same screen. An empty `openAgain` marks a screen that cannot be
    /// built again, such as one that answers to a view that would go.
    void Remember(UIScreen* screen, OpenAgain openAgain);

    /// Of a screen that was remembered; one that was not stands only for itself.
    Lasting LastingOf(UIScreen* screen);

    /// How to open again every screen that lies above the base of these windows, or waits in their queues, in the
    /// order in which they were opened; none while one of them is coming or going, or was not remembered. The answers
    /// are forgotten.
    std::optional<std::vector<Reopening>> TakeAbove(const std::vector<UIWindow*>& windows);

    /// Opens the screens again in order, each at rest before the next, as they were opened at first: a screen that is
    /// still coming in would make the next wait in its window's queue, unseen by what follows its opening. All open
    /// in this frame unless one's transition outlasts its animations; the input then waits until all are open.
    void OpenInTurn(std::vector<Reopening> openings, std::vector<UIWindow*> windows);

private:
    struct Opened {
        Platform::Ref<UIScreen> screen;
        OpenAgain openAgain;
        std::shared_ptr<Platform::Ref<UIScreen>> lasting;
    };

    void Open(const Reopening& reopening);

    std::vector<Opened> opened_;
    /// What the screen that is being opened again stands for.
    std::shared_ptr<Platform::Ref<UIScreen>> reopened_;
    Platform::DisposeBag reopening_;
};

} // namespace KorvelUtilities::UIKit
