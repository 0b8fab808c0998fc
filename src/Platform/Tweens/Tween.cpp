/*
 * Implements the handle as a thin layer over a shared state. Settings, callbacks and controls go
 * through one guard that skips an empty or ended state and returns a handle to the same state,
 * which is what lets calls be chained. The work itself, such as seeking and killing, is done by
 * the state.
 */
#include "Platform/Tweens/Tween.h"

#include "Platform/Tweens/TweenState.h"

namespace Platform {

namespace {

using Detail::TweenState;

/// Takes the state by value: what it calls may drop the handle that the caller came through.
template <class Change>
Tween IfActive(std::shared_ptr<TweenState> state, Change change) {
    if (state && !state->isDisposed()) {
        // Invoking it this way accepts both lambdas and member functions such as
        // &TweenState::Kill.
        std::invoke(change, *state);
    }
    return Tween(std::move(state));
}

Tween AddCallback(const std::shared_ptr<TweenState>& state, std::vector<Tween::Callback> TweenState::*list,
                  Tween::Callback callback) {
    return IfActive(state, [&](TweenState& active) {
        // An empty function would throw when called, so it is not stored.
        if (callback) {
            (active.*list).push_back(std::move(callback));
        }
    });
}

} // namespace

Tween Tween::SetEase(Ease ease, float overshoot) const {
    return IfActive(state_, [=](TweenState& state) {
        state.ease = ease;
        state.overshoot = overshoot;
    });
}

Tween Tween::SetDelay(float seconds) const {
    return IfActive(state_, [=](TweenState& state) { state.delay = seconds; });
}

Tween Tween::Relative() const {
    return IfActive(state_, [](TweenState& state) { state.isRelative = true; });
}

Tween Tween::From() const {
    // Reads isRelative at once, so Relative has to come before From. With a present value of 5 and
    // an end of 3, Relative and then From plays from 8 to 5; the other way round it plays from 3
    // to 5.
    return IfActive(state_, &TweenState::SwapToFrom);
}

Tween Tween::LoopBackAndForth() const {
    return IfActive(state_, [](TweenState& state) { state.loops = true; });
}

Tween Tween::KeepAfterCompletion() const {
    return IfActive(state_, [](TweenState& state) { state.isKeptAfterCompletion = true; });
}

Tween Tween::OwnedBy(Owner owner) const {
    // Adds an owner without releasing earlier ones; whichever ends first ends the tween.
    owner.lifetime().Add(Subscription(state_));
    return *this;
}

Tween Tween::SetTarget(AnyNode node) const {
    // The target is a bare pointer, so the tween is also tied to the node's lifetime.
    return IfActive(state_, [node](TweenState& state) { state.target = &*node; }).OwnedBy(node);
}

Tween Tween::OnStart(Callback callback) const {
    return AddCallback(state_, &TweenState::onStart, std::move(callback));
}

Tween Tween::OnUpdate(Callback callback) const {
    return AddCallback(state_, &TweenState::onUpdate, std::move(callback));
}

Tween Tween::OnComplete(Callback callback) const {
    return AddCallback(state_, &TweenState::onComplete, std::move(callback));
}

Tween Tween::OnKill(Callback callback) const {
    return AddCallback(state_, &TweenState::onKill, std::move(callback));
}

Tween Tween::Pause() const {
    return IfActive(state_, [](TweenState& state) { state.isPaused = true; });
}

Tween Tween::Play() const {
    return IfActive(state_, [](TweenState& state) { state.isPaused = false; });
}

void Tween::Restart() const {
    // Works on a completed tween only if it was kept, since completion otherwise kills it.
    IfActive(state_, &TweenState::Restart);
}

void Tween::Complete() const {
    IfActive(state_, &TweenState::Complete);
}

void Tween::Kill() const {
    IfActive(state_, &TweenState::Kill);
}

float Tween::duration() const {
    return state_ ? state_->duration : 0;
}

bool Tween::isActive() const {
    // A kept tween that has completed is still active, though no longer playing.
    return state_ && !state_->isDisposed();
}

bool Tween::isPlaying() const {
    return state_ && state_->isPlaying();
}

DisposeBag& Tween::lifetime() const {
    if (state_) {
        return state_->held;
    }
    static DisposeBag ended;
    ended.Dispose();
    return ended;
}

} // namespace Platform
