/*
 * Holds the launched tweens in order of creation and moves each playing one on once per update.
 * Callbacks may launch, kill or nest tweens while a loop runs, so the loops that run them go by
 * index or over a separate list. Ended and nested tweens stay in the list until the sweep at the
 * end of an update.
 */
#include "Platform/Tweens/TweenPlayer.h"

#include "Platform/Core/Log.h"
#include "Platform/Tweens/TweenState.h"

#include <algorithm>

namespace Platform {

namespace {

bool IsTopLevel(const std::shared_ptr<Detail::TweenState>& tween) {
    return !tween->isDisposed() && !tween->isNested;
}

} // namespace

void TweenPlayer::Update(float seconds) {
    // The list grows as callbacks make tweens. Those start in this phase too, with no time elapsed.
    const std::size_t countAtStart = tweens_.size();
    for (std::size_t index = 0; index < tweens_.size(); ++index) {
        // A copy, because a callback that launches a tween may reallocate the list.
        const auto tween = tweens_[index];
        if (!tween->isPlaying()) {
            continue;
        }
        try {
            tween->Advance(index < countAtStart ? seconds : 0);
        } catch (...) {
            LogException(std::current_exception());
            // A tween that throws is ended, and the others still get their turn.
            tween->Kill();
        }
    }
    std::erase_if(tweens_, std::not_fn(IsTopLevel));
}

void TweenPlayer::KillAllOf(const Node& node) {
    std::vector<std::shared_ptr<Detail::TweenState>> found;
    for (const auto& tween : tweens_) {
        if (IsTopLevel(tween)) {
            tween->CollectTargeting(node, found);
        }
    }
    // Killed only after the search, since kill callbacks may add to the list being searched.
    for (const auto& tween : found) {
        tween->Kill();
    }
}

void TweenPlayer::EndAll() {
    for (const auto& tween : std::exchange(tweens_, {})) {
        tween->Dispose();
    }
}

void TweenPlayer::CompleteThoseStartedBy(const std::function<void()>& change) {
    const std::size_t first = tweens_.size();
    change();
    // The size is read anew each round, which takes in tweens launched by the completion
    // callbacks. Paused ones are passed over.
    for (std::size_t index = first; index < tweens_.size(); ++index) {
        const auto tween = tweens_[index];
        if (IsTopLevel(tween) && tween->isPlaying() && !tween->loops && !tween->isKeptAfterCompletion) {
            tween->Complete();
        }
    }
}

bool TweenPlayer::isPlayingAny() const {
    return std::ranges::any_of(tweens_, &Detail::TweenState::isPlaying);
}

bool TweenPlayer::isPlayingAnyFinite() const {
    return std::ranges::any_of(tweens_, [](const auto& tween) {
        return tween->isPlaying() && !tween->loops && !tween->isKeptAfterCompletion;
    });
}

std::size_t TweenPlayer::activeCount() const {
    // Paused tweens count, and so do completed ones that are kept.
    return static_cast<std::size_t>(std::ranges::count_if(tweens_, IsTopLevel));
}

} // namespace Platform
