#pragma once

#include "KorvelUtilities/UIKit/UINavigation/UIElements/UIScreen.h"

namespace KorvelUtilities::UIKit {

enum class TransitionOperation { Push, Pop };

struct Transition {
    UIScreen* fromScreen = nullptr;
    UIScreen* toScreen = nullptr;
    TransitionOperation operation = TransitionOperation::Push;

    bool Contains(const UIScreen* screen) const { return screen == fromScreen || screen == toScreen; }
};

/// What an animator works with. Copy it into the callback that ends the animation.
struct TransitionContext {
    UIScreen* fromScreen = nullptr;
    UIScreen* toScreen = nullptr;
    std::function<void()> onTransitionCompleted;

    void CompleteTransition() const { onTransitionCompleted(); }

    /// Has the transition complete with `animation`.
    void CompleteAfter(const Tween& animation) const { animation.OnComplete(onTransitionCompleted); }

    /// The window's, to own the animation: `Sequence(context)`.
    DisposeBag& lifetime() const;
};

/// Animates one transition and then completes it, exactly once. It is kept alive until then.
class ITransitionAnimator {
public:
    virtual ~ITransitionAnimator() = default;
    virtual void AnimateTransition(const TransitionContext& context) = 0;
};

using TransitionAnimatorPtr = std::shared_ptr<ITransitionAnimator>;

class IScreenTransitioningDelegate {
public:
    virtual ~IScreenTransitioningDelegate() = default;

    /// Null for the default fade.
    virtual TransitionAnimatorPtr TransitionAnimator(const Transition& transition) = 0;
};

} // namespace KorvelUtilities::UIKit
