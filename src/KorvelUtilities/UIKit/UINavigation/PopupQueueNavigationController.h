#pragma once

#include "KorvelUtilities/UIKit/UINavigation/INavigationController.h"

#include <deque>

namespace KorvelUtilities::UIKit {

/// Shows popups one after another: a push waits while a popup is on top, and each pop lets one waiting push through.
/// A popup closed while it waits leaves the queue; `PopToRoot` and `SetScreens` drop all that wait.
class PopupQueueNavigationController : public INavigationController {
public:
    explicit PopupQueueNavigationController(std::unique_ptr<INavigationController> navigationController)
        : navigationController_(std::move(navigationController)) {}

    const std::vector<UIScreen*>& navigationStack() const override { return navigationController_->navigationStack(); }
    const std::optional<Transition>& currentTransition() const override;
    std::vector<UIScreen*> waitingScreens() const override;
    void SetTransitioningDelegate(std::shared_ptr<IScreenTransitioningDelegate> delegate) override;
    void Submit(Request request) override;

private:
    /// To the wrapped controller, with a completion that lets the next waiting push through once the window is free.
    void Forward(Request request);
    bool isShowingPopup() const;
    void ReleaseWaitingPush();
    void DropWaitingPush(const Ref<UIScreen>& screen);
    void DropWaitingPushes(const std::vector<Ref<UIScreen>>& screensToKeep);

    std::unique_ptr<INavigationController> navigationController_;
    std::deque<Request> pushQueue_;
};

} // namespace KorvelUtilities::UIKit
