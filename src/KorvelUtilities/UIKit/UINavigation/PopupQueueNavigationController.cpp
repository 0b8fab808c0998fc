/*
 * Holds back pushes while a popup is on top and passes all other requests straight to the wrapped
 * controller. Each forwarded request gets a completion that first runs the caller's handler and
 * then tries to release one waiting push. As a released push is forwarded in the same way, its own
 * completion carries the chain on. Pushes held here are unknown to the wrapped controller, so
 * requests that close or replace screens clear them from pushQueue_ first.
 */
#include "KorvelUtilities/UIKit/UINavigation/PopupQueueNavigationController.h"

#include "Platform/Core/Log.h"

#include <algorithm>

namespace KorvelUtilities::UIKit {

const std::optional<Transition>& PopupQueueNavigationController::currentTransition() const {
    return navigationController_->currentTransition();
}

std::vector<UIScreen*> PopupQueueNavigationController::waitingScreens() const {
    std::vector<UIScreen*> waiting = navigationController_->waitingScreens();
    // The wrapped controller's waiting screens come first, since pushes held here reach its queue
    // only later.
    for (const Request& push : pushQueue_) {
        if (push.screens.front()) {
            waiting.push_back(push.screens.front().get());
        }
    }
    return waiting;
}

void PopupQueueNavigationController::SetTransitioningDelegate(std::shared_ptr<IScreenTransitioningDelegate> delegate) {
    navigationController_->SetTransitioningDelegate(std::move(delegate));
}

void PopupQueueNavigationController::Submit(Request request) {
    switch (request.kind) {
    case Request::Kind::Push:
        if (isShowingPopup()) {
            pushQueue_.push_back(std::move(request));
            return;
        }
        break;
    case Request::Kind::PopThrough:
        DropWaitingPush(request.screens.front());
        break;
    case Request::Kind::PopToRoot:
    case Request::Kind::Set:
        // The queue is emptied entirely, but a waiting screen that Set names is not discarded,
        // because it is about to enter the stack.
        DropWaitingPushes(request.screens);
        break;
    case Request::Kind::Pop:
    case Request::Kind::PopTo:
        break;
    }
    Forward(std::move(request));
}

void PopupQueueNavigationController::Forward(Request request) {
    // Also after a push, which leaves the window free when its popup has gone before its turn came.
    request.completionHandler = [this, handler = std::move(request.completionHandler)] {
        if (handler) {
            Platform::RunGuarded(handler);
        }
        ReleaseWaitingPush();
    };
    navigationController_->Submit(std::move(request));
}

bool PopupQueueNavigationController::isShowingPopup() const {
    const UIScreen* top = topScreen();
    // Only an object whose exact type is UIScreen counts as a base screen; any derived class is a
    // popup. An empty window shows none.
    return top && typeid(*top) != typeid(UIScreen);
}

void PopupQueueNavigationController::ReleaseWaitingPush() {
    // The completion handler may have put up a popup of its own, whose pop then releases the next.
    if (pushQueue_.empty() || isShowingPopup()) {
        return;
    }
    // Taken off the queue before it is forwarded, because the push may complete within that call
    // and enter this method again.
    Request push = std::move(pushQueue_.front());
    pushQueue_.pop_front();
    Forward(std::move(push));
}

void PopupQueueNavigationController::DropWaitingPush(const Ref<UIScreen>& screen) {
    const auto push =
        std::ranges::find_if(pushQueue_, [&](const Request& waiting) { return waiting.screens.front() == screen; });
    if (screen && push != pushQueue_.end()) {
        pushQueue_.erase(push);
        Discard(*screen);
    }
}

void PopupQueueNavigationController::DropWaitingPushes(const std::vector<Ref<UIScreen>>& screensToKeep) {
    // The exchange empties pushQueue_ before the loop, so the loop runs over a separate queue
    // whatever Discard sets off.
    for (const Request& push : std::exchange(pushQueue_, {})) {
        const Ref<UIScreen>& screen = push.screens.front();
        if (screen && std::ranges::find(screensToKeep, screen) == screensToKeep.end()) {
            Discard(*screen);
        }
    }
}

} // namespace KorvelUtilities::UIKit
