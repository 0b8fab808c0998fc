#pragma once

#include "KorvelUtilities/UIKit/UINavigation/INavigationController.h"
#include "KorvelUtilities/UIKit/UINavigation/Transitions/TransitionController.h"

#include <deque>

namespace KorvelUtilities::UIKit {

/// Keeps a window's stack and the queue of requests to change it.
class NavigationController : public INavigationController {
public:
    explicit NavigationController(UIWindow& window) : window_(window) {}

    const std::vector<UIScreen*>& navigationStack() const override { return stack_; }
    const std::optional<Transition>& currentTransition() const override;
    std::vector<UIScreen*> waitingScreens() const override;
    void SetTransitioningDelegate(std::shared_ptr<IScreenTransitioningDelegate> delegate) override;
    void Submit(Request request) override;

private:
    using Stack = std::vector<UIScreen*>;

    /// A screen closed while its push waits never shows.
    void DropQueuedPush(const Ref<UIScreen>& screen);
    void RunQueuedRequests();
    void Run(const Request& request);
    /// The back key belongs to the upper of the two screens while they move: a push hands it over as it starts, a pop
    /// once it has ended.
    static void HandOverFront(const Transition& transition);

    /// Empty when the request can no longer be met.
    Stack StackAfter(const Request& request) const;
    void Finish(const Transition& transition, const Stack& finalStack, const Request& request);
    void ReplaceStack(const Stack& screens);
    void AddToWindow(UIScreen& screen) const;

    UIWindow& window_;
    TransitionController transitionController_;
    std::deque<Request> transitionQueue_;
    Stack stack_;
};

} // namespace KorvelUtilities::UIKit
