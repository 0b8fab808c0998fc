/*
 * Runs queued tweens one at a time by keeping those behind the head paused. The turn passes on
 * when a wrapper completes and calls Advance, which drops the head and plays the next item. The
 * wrapper's callback holds the queue by shared pointer, so a running chain does not need its
 * TweenChain handle.
 */
#include "KorvelUtilities/Animation/TweenChain.h"

#include "Platform/Core/Log.h"

#include <deque>

namespace KorvelUtilities::Animation {

class TweenChain::Queue : public std::enable_shared_from_this<Queue> {
public:
    DisposeBag& lifetime() { return lifetime_; }
    bool isIdle() const { return items_.empty() || lifetime_.isDisposed(); }

    /// The wrapper is the chain's own, so it completes whatever happens to the tween inside it.
    Tween Wrap(const Tween& tween) {
        return Sequence(lifetime_).Append(tween).OnComplete([self = shared_from_this()] { self->Advance(); });
    }

    void Add(const Tween& item) {
        // Enqueue has tested this already, but a deferred item comes here directly.
        if (lifetime_.isDisposed()) {
            return;
        }
        if (!items_.empty()) {
            item.Pause();
        }
        items_.push_back(item);
    }

private:
    void Advance() {
        items_.pop_front();
        if (!items_.empty()) {
            items_.front().Play();
        }
    }

    std::deque<Tween> items_;
    DisposeBag lifetime_;
};

TweenChain::TweenChain(Owner owner) : queue_(std::make_shared<Queue>()) {
    queue_->lifetime().AddTo(owner);
}

void TweenChain::Enqueue(const Tween& tween) const {
    if (queue_->lifetime().isDisposed()) {
        tween.Kill();
        return;
    }
    queue_->Add(queue_->Wrap(tween));
}

void TweenChain::EnqueueCallback(std::function<void()> callback) const {
    const Sequence item(*queue_);
    // Without a callback the item is still queued and merely passes the turn on.
    if (callback) {
        item.AppendCallback(std::move(callback));
    }
    Enqueue(item);
}

void TweenChain::EnqueueWithDeferredCreation(std::function<Tween()> createTween) const {
    // The item stays at the head until the tween made for it has completed.
    queue_->Add(Sequence(*queue_).AppendCallback([queue = queue_, createTween = std::move(createTween)] {
        Tween created;
        Platform::RunGuarded([&] { created = createTween(); });
        // This wrapper is not added to the queue: its completion removes the deferred item that is
        // still the head. If added, it would be paused behind the very item that waits for it.
        queue->Wrap(created);
    }));
}

bool TweenChain::isIdle() const {
    return queue_->isIdle();
}

} // namespace KorvelUtilities::Animation
