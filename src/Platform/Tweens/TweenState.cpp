/*
 * Runs the life of one animation: Advance adds up frame time, Seek turns it into eased progress
 * and fires callbacks, and Kill or Dispose ends it. Show is the silent counterpart of Seek, used
 * for looping back and for restarting. Since any callback may end or restart the tween, flags are
 * set before callbacks run and are checked again afterwards.
 */
#include "Platform/Tweens/TweenState.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Tweens/TweenPlayer.h"

namespace Platform::Detail {

namespace {
/// Frame steps are inexact sixtieths; an animation must not run a frame longer for that.
constexpr double tolerance = 1e-5;
} // namespace

Tween TweenState::Launch(Owner owner, const std::shared_ptr<TweenState>& state) {
    owner.lifetime().Add(Subscription(state));
    Engine::Current().tweens().Add(state);
    return Tween(state);
}

void TweenState::Advance(float seconds) {
    elapsed_ += seconds;
    if (loops && duration > 0 && elapsed_ >= totalDuration()) {
        // Just short of the end, so that the first way out is played in full but the tween never
        // completes.
        Seek(std::nextafter(totalDuration(), 0.f));
        // With no delay and a duration of 2, an elapsed 3 gives phase 3 and shows time 1 on the
        // way back; an elapsed 5 gives phase 1, on the way out again.
        const double phase = std::fmod(elapsed_ - delay, 2.0 * duration);
        Show(delay + static_cast<float>(phase < duration ? phase : 2 * duration - phase));
        return;
    }
    const bool isAtEnd = !loops && elapsed_ + tolerance >= totalDuration();
    Seek(isAtEnd ? totalDuration() : static_cast<float>(elapsed_));
    KillIfFinished();
}

void TweenState::Seek(float time) {
    // Any callback may complete or end this very tween.
    const auto isOver = [this] { return isDisposed() || hasCompleted_; };
    if (isOver() || time < delay) {
        return;
    }
    if (!std::exchange(hasStarted_, true)) {
        Fire(onStart);
    }
    if (!isOver()) {
        PlayTo(ProgressAt(time));
    }
    if (!isOver()) {
        Fire(onUpdate);
    }
    if (!isOver() && time >= totalDuration()) {
        // Set first, so that a Complete from a callback does nothing, and a Restart from one
        // clears it and escapes the kill that follows.
        hasCompleted_ = true;
        held.Clear();
        Fire(onComplete);
    }
}

void TweenState::Show(float time) {
    // A tween that has not started has not read its start value yet, and showing it would fix that
    // value too early.
    if (hasStarted_ && !isDisposed()) {
        ShowAt(ProgressAt(time));
    }
}

void TweenState::Complete() {
    Seek(totalDuration());
    KillIfFinished();
}

void TweenState::Restart() {
    // Has to precede Rewind, which clears the flag that Show depends on.
    Show(0);
    Rewind();
    isPaused = false;
}

void TweenState::Rewind() {
    elapsed_ = 0;
    hasStarted_ = false;
    hasCompleted_ = false;
}

void TweenState::Kill() {
    if (isDisposed()) {
        return;
    }
    // Taken out before Dispose, which would drop the callbacks and end the children without
    // theirs.
    const auto callbacks = std::move(onKill);
    const auto children = TakeChildren();
    Dispose();
    for (const auto& child : children) {
        child->Kill();
    }
    for (const auto& callback : callbacks) {
        RunGuarded(callback);
    }
}

void TweenState::CollectTargeting(const Node& node, std::vector<std::shared_ptr<TweenState>>& found) {
    if (target == &node) {
        found.push_back(std::static_pointer_cast<TweenState>(shared_from_this()));
    }
}

void TweenState::OnDispose() {
    for (const auto& child : TakeChildren()) {
        child->Dispose();
    }
    held.Dispose();
    for (auto* callbacks : {&onStart, &onUpdate, &onComplete, &onKill}) {
        std::exchange(*callbacks, {});
    }
}

float TweenState::ProgressAt(float time) const {
    // Tested first, so a zero duration gives 1 and is never divided by.
    if (time >= totalDuration()) {
        return 1;
    }
    return time <= delay ? 0 : Evaluate(ease, (time - delay) / duration, overshoot);
}

void TweenState::Fire(const std::vector<Tween::Callback>& callbacks) const {
    // A copy, because a callback may add to the list or, by ending the tween, empty it.
    for (const auto& callback : std::vector(callbacks)) {
        if (!isDisposed()) {
            RunGuarded(callback);
        }
    }
}

void TweenState::KillIfFinished() {
    // A nested tween stays alive, as its sequence may still show or rewind it.
    if (hasCompleted_ && !isKeptAfterCompletion && !isNested) {
        Kill();
    }
}

} // namespace Platform::Detail
