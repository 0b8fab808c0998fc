#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Tweens/Ease.h"

namespace Platform {

namespace Detail {
class TweenState;
}

/// A handle to an animation. The animation plays by itself from the next tween phase, unless it is paused, completed
/// or put into a sequence, and dropping the handle does not stop it. It ends, silently, with its owner or its target
/// node; inside a sequence it is then skipped. Every operation is harmless on an empty or ended handle.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::shared_ptr<Detail::TweenState> state) : state_(std::move(state)) {}

    // Settings. Make them before the tween plays or joins a sequence.

    /// Out-quad by default, and linear for a sequence.
    Tween SetEase(Ease ease, float overshoot = defaultOvershoot) const;
    Tween SetDelay(float seconds) const;

    /// The end value is added to the start value.
    Tween Relative() const;

    /// Plays from the given end value to the present value, and writes that first value now.
    Tween From() const;

    /// Endlessly. Callbacks inside fire only on the first way out.
    Tween LoopBackAndForth() const;

    /// Keeps the tween for `Restart` instead of killing it when it completes.
    Tween KeepAfterCompletion() const;

    /// Ends with that owner too.
    Tween OwnedBy(Owner owner) const;

    /// Lets `Tweens::KillAllOf` find a sequence or a plain value tween.
    Tween SetTarget(AnyNode node) const;

    // Callbacks add up, and fire in this order.
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    /// Also follows completion, but not the owner's end.
    Tween OnKill(Callback callback) const;

    Tween Pause() const;
    Tween Play() const;
    void Restart() const;

    /// Jumps to the end, firing every pending callback in order inside this call.
    void Complete() const;

    /// Stops where it is, firing only the kill callbacks.
    void Kill() const;

    /// Without the delay.
    float duration() const;
    bool isActive() const;
    bool isPlaying() const;

    /// Owns what must last exactly as long as this animation, such as an input lock. It is emptied when the tween
    /// completes, just before the completion callbacks, or ends in any other way.
    DisposeBag& lifetime() const;

protected:
    friend class Sequence;

    std::shared_ptr<Detail::TweenState> state_;
};

/// Tweens, callbacks and pauses on one timeline. An empty tween is left out; an empty sequence still completes.
class Sequence : public Tween {
public:
    /// The callbacks inside may capture whatever lives as long as `owner`.
    explicit Sequence(Owner owner);

    /// After everything so far, inserts included.
    Sequence Append(const Tween& tween) const;
    Sequence AppendCallback(Callback callback) const;
    Sequence AppendInterval(float seconds) const;

    /// Starts together with the item added last.
    Sequence Join(const Tween& tween) const;

    Sequence Insert(float time, const Tween& tween) const;
    Sequence InsertCallback(float time, Callback callback) const;
};

} // namespace Platform
