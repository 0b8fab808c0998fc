#pragma once

#include "KorvelUtilities/UIKit/UINavigation/Transitions/Transition.h"

namespace KorvelUtilities::UIKit {

/// A window's stack of screens. Operations are requests: they run in order, and none while a transition animates. A
/// completion handler sees the final stack. A pop that finds nothing to pop only runs its handler.
class INavigationController {
public:
    using Completion = std::function<void()>;

    virtual ~INavigationController() = default;

    /// Bottom first.
    virtual const std::vector<UIScreen*>& navigationStack() const = 0;
    virtual const std::optional<Transition>& currentTransition() const = 0;
    /// The screens whose pushes wait their turn, first to come first.
    virtual std::vector<UIScreen*> waitingScreens() const = 0;
    virtual void SetTransitioningDelegate(std::shared_ptr<IScreenTransitioningDelegate> delegate) = 0;

    /// Null before the stack is seeded.
    UIScreen* topScreen() const { return navigationStack().empty() ? nullptr : navigationStack().back(); }
    bool isInTransition() const { return currentTransition().has_value(); }

    /// The lowest screen of that kind, or null.
    template <class T>
    T* FindScreen() const {
        for (UIScreen* screen : navigationStack()) {
            if (auto* match = dynamic_cast<T*>(screen)) {
                return match;
            }
        }
        return nullptr;
    }

    void PushScreen(const Ref<UIScreen>& screen, bool animated = true, TransitionAnimatorPtr animator = nullptr,
                    Completion completionHandler = nullptr) {
        Submit({Request::Kind::Push, {screen}, animated, std::move(animator), std::move(completionHandler)});
    }

    void PopScreen(bool animated = true, TransitionAnimatorPtr animator = nullptr,
                   Completion completionHandler = nullptr) {
        Submit({Request::Kind::Pop, {}, animated, std::move(animator), std::move(completionHandler)});
    }

    void PopToRoot(bool animated = true, TransitionAnimatorPtr animator = nullptr,
                   Completion completionHandler = nullptr) {
        Submit({Request::Kind::PopToRoot, {}, animated, std::move(animator), std::move(completionHandler)});
    }

    void PopToScreen(const Ref<UIScreen>& screen, bool animated = true, TransitionAnimatorPtr animator = nullptr,
                     Completion completionHandler = nullptr) {
        Submit({Request::Kind::PopTo, {screen}, animated, std::move(animator), std::move(completionHandler)});
    }

    /// Pops `screen` and whatever is above it by then; nothing if it has already left.
    void PopThroughScreen(const Ref<UIScreen>& screen, Completion completionHandler = nullptr) {
        Submit({Request::Kind::PopThrough, {screen}, /*animated=*/true, nullptr, std::move(completionHandler)});
    }

    /// Makes `screens` the whole stack. Seeding an empty one is never animated.
    void SetScreens(std::vector<Ref<UIScreen>> screens, bool animated = true, TransitionAnimatorPtr animator = nullptr,
                    Completion completionHandler = nullptr) {
        Submit({Request::Kind::Set, std::move(screens), animated, std::move(animator), std::move(completionHandler)});
    }

    /// Any of the operations above, in a form that can wait its turn.
    struct Request {
        enum class Kind { Push, Pop, PopToRoot, PopTo, PopThrough, Set };

        Kind kind;
        std::vector<Ref<UIScreen>> screens;
        bool animated;
        TransitionAnimatorPtr animator;
        Completion completionHandler;
    };

    virtual void Submit(Request request) = 0;

protected:
    /// For a screen whose push will never run: its view goes, and with it the screen, its subscriptions and its
    /// back-key layer.
    static void Discard(UIScreen& screen) { screen.view->node().Destroy(); }
};

} // namespace KorvelUtilities::UIKit
