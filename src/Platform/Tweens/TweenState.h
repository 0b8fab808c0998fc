#pragma once

#include "Platform/Tweens/Tween.h"

namespace Platform::Detail {

/// What a `Tween` handle points at: a stretch of time with callbacks. Subclasses fill it with motion. Disposal is the
/// silent end; `Kill` is the one that is heard.
class TweenState : public Disposable {
public:
    /// Gives a new state to its owner and to the player.
    static Tween Launch(Owner owner, const std::shared_ptr<TweenState>& state);

    float totalDuration() const { return delay + duration; }
    bool isPlaying() const { return !isDisposed() && !isPaused && !isNested && !hasCompleted_; }

    /// Moves a top-level tween on.
    void Advance(float seconds);

    /// Moves forward to `time`, which includes the delay, firing the callbacks on the way.
    void Seek(float time);

    /// Writes the values of a `time` that has been passed before. Fires nothing.
    void Show(float time);

    void Complete();
    void Restart();
    void Kill();

    virtual void Rewind();
    virtual void SwapToFrom() {}
    virtual void CollectTargeting(const Node& node, std::vector<std::shared_ptr<TweenState>>& found);

    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    float overshoot = defaultOvershoot;
    bool isRelative = false;
    bool isPaused = false;
    bool isNested = false;
    bool loops = false;
    bool isKeptAfterCompletion = false;
    const Node* target = nullptr;

    std::vector<Tween::Callback> onStart;
    std::vector<Tween::Callback> onUpdate;
    std::vector<Tween::Callback> onComplete;
    std::vector<Tween::Callback> onKill;
    DisposeBag held;

protected:
    /// `progress` is eased, and exactly 1 at the end.
    virtual void PlayTo(float progress) { ShowAt(progress); }
    virtual void ShowAt(float) {}
    virtual std::vector<std::shared_ptr<TweenState>> TakeChildren() { return {}; }

    void OnDispose() override;

private:
    float ProgressAt(float time) const;
    void Fire(const std::vector<Tween::Callback>& callbacks) const;
    void KillIfFinished();

    double elapsed_ = 0;
    bool hasStarted_ = false;
    bool hasCompleted_ = false;
};

} // namespace Platform::Detail
