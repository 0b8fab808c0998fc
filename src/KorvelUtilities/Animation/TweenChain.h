#pragma once

#include "KorvelUtilities/EngineCore/PlatformNames.h"

namespace KorvelUtilities::Animation {

/// Plays tweens strictly one after another. An item may be built only when its turn comes, so that it sees the layout
/// its predecessors left behind. An item that is killed does not block the others.
///
/// Like a tween this is a handle: the chain plays on without it, and stops when its owner ends.
class TweenChain {
public:
    explicit TweenChain(Owner owner);

    void Enqueue(const Tween& tween) const;
    void EnqueueCallback(std::function<void()> callback) const;
    void EnqueueWithDeferredCreation(std::function<Tween()> createTween) const;

    bool isIdle() const;

private:
    class Queue;

    std::shared_ptr<Queue> queue_;
};

} // namespace KorvelUtilities::Animation
