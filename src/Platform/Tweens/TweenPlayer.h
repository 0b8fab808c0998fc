#pragma once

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

    bool isPlayingAny() const;

    /// Leaves out the tweens that loop or are kept for restarting.
    bool isPlayingAnyFinite() const;

    /// The top-level tweens that have not ended.
    std::size_t activeCount() const;

private:
    std::vector<std::shared_ptr<Detail::TweenState>> tweens_;
};

} // namespace Platform
