#include "KorvelUtilities/UIKit/UINavigation/PopupQueueNavigationController.h"

#include "Platform/Core/Log.h"

#include <algorithm>

namespace KorvelUtilities::UIKit {

const std::optional<Transition>& PopupQueueNavigationController::currentTransition() const {
    return navigationController_->currentTransition();
}

void PopupQueueNavigationController::SetTransitioningDelegate(std::shared_ptr<IScreenTransitioningDelegate> delegate) {
    navigationController_->SetTransitioningDelegate(std::move(delegate));
}

void PopupQueueNavigationController::Submit(Request request) {
    if (request.kind == Request::Kind::Push && isShowingPopup()) {
        pushQueue_.push_back(std::move(request));
        return;
    }
    if (request.kind == Request::Kind::PopToRoot || request.kind == Request::Kind::Set) {
        DropWaitingPushes(request.screens);
    }
    if (request.kind != Request::Kind::Push) {
        request.completionHandler = [this, handler = std::move(request.completionHandler)] {
            if (handler) {
                Platform::RunGuarded(handler);
            }
            ReleaseWaitingPush();
        };
    }
    navigationController_->Submit(std::move(request));
}

bool PopupQueueNavigationController::isShowingPopup() const {
    const UIScreen* top = topScreen();
    return top && typeid(*top) != typeid(UIScreen);
}

void PopupQueueNavigationController::ReleaseWaitingPush() {
    // The completion handler may have put up a popup of its own, whose pop then releases the next.
    if (pushQueue_.empty() || isShowingPopup()) {
        return;
    }
    Request push = std::move(pushQueue_.front());
    pushQueue_.pop_front();
    navigationController_->Submit(std::move(push));
}

void PopupQueueNavigationController::DropWaitingPushes(const std::vector<Ref<UIScreen>>& screensToKeep) {
    for (const Request& push : std::exchange(pushQueue_, {})) {
        // A popup that will never show must not go on listening, least of all for the back key.
        const Ref<UIScreen>& screen = push.screens.front();
        if (screen && std::ranges::find(screensToKeep, screen) == screensToKeep.end()) {
            screen->view->node().Destroy();
        }
    }
}

} // namespace KorvelUtilities::UIKit
