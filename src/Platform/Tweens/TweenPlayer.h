#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Platform {

class Node;

namespace Detail {
class TweenState;
}

/// Advances the top-level tweens, oldest first, so that the newest on a property wins.
class TweenPlayer {
public:
    void Add(std::shared_ptr<Detail::TweenState> tween) { tweens_.push_back(std::move(tween)); }
    void Reserve(std::size_t capacity) { tweens_.reserve(capacity); }

    void Update(float seconds);
    void KillAllOf(const Node& node);

    /// Without callbacks.
    void EndAll();

    /// Runs `change`, and then brings each finite tween that it started to its end, callbacks and all, together with
    /// those that these start in turn.
    void CompleteThoseStartedBy(const std::function<void()>& change);

    bool isPlayingAny() const;

    /// Leaves out the tweens that loop or are kept for restarting.
    bool isPlayingAnyFinite() const;

    /// The top-level tweens that have not ended.
    std::size_t activeCount() const;

private:
    std::vector<std::shared_ptr<Detail::TweenState>> tweens_;
};

} // namespace Platform
