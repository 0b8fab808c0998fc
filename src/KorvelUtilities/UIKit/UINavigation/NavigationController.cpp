/*
 * Takes requests to change a window's screen stack and carries them out one at a time. Submit runs
 * a request at once if nothing is moving or queued, and otherwise appends it to transitionQueue_.
 * Run asks StackAfter for the resulting stack, brings in the new top screen and either animates or
 * goes straight to Finish. Finish puts the final stack in place, tells the caller and the screens,
 * and starts the next queued request, so the queue drains itself. Until Finish, stack_ still holds
 * the screens that are about to leave.
 */
#include "KorvelUtilities/UIKit/UINavigation/NavigationController.h"

#include "KorvelUtilities/EngineCore/TypeName.h"
#include "KorvelUtilities/Logging/KVLog.h"
#include "KorvelUtilities/UIKit/UINavigation/UIElements/UIWindow.h"
#include "Platform/Core/Log.h"

#include <fmt/core.h>

#include <algorithm>

namespace KorvelUtilities::UIKit {

namespace {

bool Contains(const std::vector<UIScreen*>& screens, const UIScreen* screen) {
    return std::ranges::find(screens, screen) != screens.end();
}

std::string NameOf(const UIScreen* screen) {
    // Dereferencing gives the screen's dynamic type, so a derived screen logs its own name. The
    // null case is the window's first push, which has no screen to come from.
    return screen ? EngineCore::TypeName(typeid(*screen)) : "";
}

void LogStart(const Transition& transition) {
    Logging::KVLog::Log(fmt::format("Screen transition starting. {}: {}->{} on {}",
                                    transition.operation == TransitionOperation::Push ? "Push" : "Pop",
                                    NameOf(transition.fromScreen), NameOf(transition.toScreen),
                                    transition.toScreen->window->node().name));
}

void RunHandler(const INavigationController::Completion& completionHandler) {
    if (completionHandler) {
        Platform::RunGuarded(completionHandler);
    }
}

} // namespace

const std::optional<Transition>& NavigationController::currentTransition() const {
    return transitionController_.currentTransition();
}

std::vector<UIScreen*> NavigationController::waitingScreens() const {
    std::vector<UIScreen*> waiting;
    for (const Request& request : transitionQueue_) {
        // A Push request must hold an entry in `screens`, because front() is read without a size
        // check; the entry itself may be null and is then left out.
        if (request.kind == Request::Kind::Push && request.screens.front()) {
            waiting.push_back(request.screens.front().get());
        }
    }
    return waiting;
}

void NavigationController::SetTransitioningDelegate(std::shared_ptr<IScreenTransitioningDelegate> delegate) {
    transitionController_.transitioningDelegate = std::move(delegate);
}

void NavigationController::Submit(Request request) {
    // A screen whose push is still queued is not in stack_, so its push has to go before the
    // PopThrough is handled. The PopThrough still runs afterwards; it then finds nothing to remove
    // and only calls its completion handler.
    if (request.kind == Request::Kind::PopThrough) {
        DropQueuedPush(request.screens.front());
    }
    if (isInTransition() || !transitionQueue_.empty()) {
        transitionQueue_.push_back(std::move(request));
    } else {
        Run(request);
    }
}

void NavigationController::DropQueuedPush(const Ref<UIScreen>& screen) {
    const auto push = std::ranges::find_if(transitionQueue_, [&](const Request& queued) {
        return queued.kind == Request::Kind::Push && queued.screens.front() == screen;
    });
    // The null check matters because a null `screen` would match a queued push whose own reference
    // is null.
    if (screen && push != transitionQueue_.end()) {
        transitionQueue_.erase(push);
        Discard(*screen);
    }
}

void NavigationController::RunQueuedRequests() {
    if (!isInTransition() && !transitionQueue_.empty()) {
        // The request leaves the queue before it runs, since Run may finish synchronously and come
        // back here through Finish. Left at the front, it would be run a second time.
        const Request request = std::move(transitionQueue_.front());
        transitionQueue_.pop_front();
        Run(request);
    }
}

void NavigationController::Run(const Request& request) {
    const Stack finalStack = StackAfter(request);
    // A request that would leave no screens changes nothing, so a Pop on a stack of one keeps that
    // screen. Its handler still runs, and the queue moves on rather than stalling behind it.
    if (finalStack.empty()) {
        RunHandler(request.completionHandler);
        RunQueuedRequests();
        return;
    }

    UIScreen* from = topScreen();
    UIScreen* to = finalStack.back();
    const bool isStacked = Contains(stack_, to);
    // Going to a screen that is already stacked counts as a pop. Set differs when the top stays:
    // from [A, B], Set [D, B] is a push from B to B, while Set [B, A] is a pop to A.
    const bool isPop = request.kind == Request::Kind::Set ? isStacked && to != from : isStacked;
    const Transition transition{from, to, isPop ? TransitionOperation::Pop : TransitionOperation::Push};
    // The new screen joins stack_ before the move starts, because TransitionController looks up
    // both screens there. With [A, B, C] and Set [A, D], the stack is [A, B, C, D] during the
    // animation, and [A, D] once ReplaceStack has removed B and C.
    if (!isStacked) {
        AddToWindow(*to);
        stack_.push_back(to);
    }

    LogStart(transition);
    if (from) {
        from->ViewWillResignFront();
    }
    to->ViewWillBecomeFront();
    if (transition.operation == TransitionOperation::Push) {
        HandOverFront(transition);
    }

    // Captures copies, because `request` and `finalStack` belong to calls that return long before
    // an animated transition ends.
    auto finish = [=, this] { Finish(transition, finalStack, request); };
    // Without an earlier screen, or when the top stays the same, there is no pair to animate
    // between, so the change finishes within this call even if `animated` is set.
    if (request.animated && from && from != to) {
        transitionController_.Animate(transition, stack_, request.animator, std::move(finish));
    } else {
        finish();
    }
}

void NavigationController::HandOverFront(const Transition& transition) {
    // A screen that stays on top keeps its back-key layer, and with it its place among the windows' listeners.
    if (transition.fromScreen == transition.toScreen) {
        return;
    }
    if (transition.fromScreen) {
        transition.fromScreen->SetFront(false);
    }
    transition.toScreen->SetFront(true);
}

NavigationController::Stack NavigationController::StackAfter(const Request& request) const {
    // Screens that are gone or being destroyed are skipped here, so a push that waited too long
    // yields an empty stack and is passed over.
    Stack named;
    for (const auto& screen : request.screens) {
        if (screen && !screen->view->node().isBeingDestroyed()) {
            named.push_back(screen.get());
        }
    }
    Stack result = stack_;
    switch (request.kind) {
    case Request::Kind::Push:
        if (named.empty() || Contains(stack_, named.front())) {
            return {};
        }
        result.push_back(named.front());
        return result;
    case Request::Kind::Pop:
        result.resize(result.empty() ? 0 : result.size() - 1);
        return result;
    case Request::Kind::PopToRoot:
        result.resize(result.empty() ? 0 : 1);
        return result;
    case Request::Kind::PopTo:
        // Stops at the uppermost screen that was named. If none of them is in the stack,
        // everything is popped from the copy and the empty result cancels the request.
        while (!result.empty() && !Contains(named, result.back())) {
            result.pop_back();
        }
        return result;
    case Request::Kind::PopThrough:
        if (named.empty() || !Contains(stack_, named.front())) {
            return {};
        }
        // Removes the named screen and all above it: PopThrough B on [A, B, C] leaves [A]. Naming
        // the bottom screen leaves nothing, which cancels the request.
        result.erase(std::ranges::find(result, named.front()), result.end());
        return result;
    case Request::Kind::Set:
        break;
    }
    return named;
}

void NavigationController::Finish(const Transition& transition, const Stack& finalStack, const Request& request) {
    ReplaceStack(finalStack);
    // Before the handler, whose own requests start from this stack.
    if (transition.operation == TransitionOperation::Pop) {
        HandOverFront(transition);
    }
    // Set can reorder kept screens or add new ones below them, so the sibling order is rewritten
    // to follow the stack, from 0 at the bottom.
    if (request.kind == Request::Kind::Set) {
        int position = 0;
        for (UIScreen* screen : stack_) {
            screen->view->node().SetSiblingIndex(position++);
        }
    }
    RunHandler(request.completionHandler);
    if (transition.fromScreen) {
        transition.fromScreen->ViewDidResignFront();
    }
    transition.toScreen->ViewDidBecomeFront();
    RunQueuedRequests();
}

void NavigationController::ReplaceStack(const Stack& screens) {
    for (UIScreen* screen : stack_) {
        if (!Contains(screens, screen)) {
            screen->viewVarnel->isEnabled = false;
            EngineCore::DeactivateAndDestroy(screen->view);
        }
    }
    // Compares with the old stack_, so it must come before the assignment below. The top screen
    // that Run already added is found there and is not added twice.
    for (UIScreen* screen : screens) {
        if (!Contains(stack_, screen)) {
            AddToWindow(*screen);
        }
    }
    stack_ = screens;
}

void NavigationController::AddToWindow(UIScreen& screen) const {
    // A mismatch is only logged; the screen is activated all the same.
    if (screen.window != &window_) {
        Logging::KVLog::LogError(
            "InvalidWindowForScreen",
            fmt::format("Attempted to add screen to wrong window. Screen: {}, original window: {}, target window: {}",
                        NameOf(&screen), screen.window->node().name, window_.node().name));
    }
    screen.view->SetActive(true);
}

} // namespace KorvelUtilities::UIKit
