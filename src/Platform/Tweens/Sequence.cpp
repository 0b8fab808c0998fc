/*
 * Plays child tweens on one timeline: the eased progress of the whole becomes a time, and each
 * child that has begun is sought to its own local time. The builder methods at the end come down
 * to an insert at some time or to a longer duration. From its insertion on a child is flagged as
 * nested, so the player stops advancing it and the sequence alone moves, rewinds and ends it.
 */
#include "Platform/Tweens/TweenState.h"

#include <algorithm>
#include <ranges>

namespace Platform {
namespace {

using Detail::TweenState;

class SequenceState final : public TweenState {
public:
    SequenceState() { ease = Ease::Linear; }

    void Insert(float time, const std::shared_ptr<TweenState>& tween) {
        // Moves even when the tween is then left out, so a Join after an empty tween still starts
        // at this time.
        lastStart = time;
        if (!tween || tween->isDisposed() || tween->isNested) {
            return;
        }
        if (isDisposed()) {
            tween->Dispose();
            return;
        }
        tween->isNested = true;
        // The end is fixed from the delay and duration of this moment; changing either later does
        // not move it.
        const Item item{time, time + tween->totalDuration(), tween};
        items_.insert(std::ranges::upper_bound(items_, time, {}, &Item::start), item);
        duration = std::max(duration, item.end);
    }

    void Rewind() override {
        TweenState::Rewind();
        position_ = 0;
        for (const auto& item : items_) {
            item.tween->Rewind();
        }
    }

    void CollectTargeting(const Node& node, std::vector<std::shared_ptr<TweenState>>& found) override {
        TweenState::CollectTargeting(node, found);
        for (const auto& item : items_) {
            item.tween->CollectTargeting(node, found);
        }
    }

    float lastStart = 0;

private:
    struct Item {
        float start;
        float end;
        std::shared_ptr<TweenState> tween;

        /// Exactly the item's end from then on, whatever the rounding.
        float LocalTime(float time) const { return time >= end ? tween->totalDuration() : time - start; }
    };

    /// Stops at every start and end on the way, so that a long frame keeps the order of a short one.
    void PlayTo(float progress) override {
        // An ease may lead outside 0 to 1 or turn back, but the timeline stays within its duration
        // and does not run backwards.
        const float goal = std::clamp(progress * duration, position_, duration);
        // NextStop finds only times after the position, so items that start at 0 need this step of
        // their own. In a sequence of zero length it is the only one.
        if (position_ == 0) {
            SeekItems();
        }
        while (position_ < goal && !isDisposed()) {
            position_ = std::min(goal, NextStop());
            SeekItems();
        }
    }

    // With items at 0 to 1 and 1 to 2, a step from 0.5 to 1.5 stops at 1, where one ends and the
    // other begins, and then at 1.5.
    float NextStop() const {
        float stop = duration;
        for (const auto& item : items_) {
            if (item.end > position_) {
                stop = std::min(stop, item.start > position_ ? item.start : item.end);
            }
        }
        return stop;
    }

    void SeekItems() {
        // By index and by copy: a callback may end this sequence, which empties the list.
        for (std::size_t index = 0; index < items_.size() && items_[index].start <= position_; ++index) {
            const Item item = items_[index];
            item.tween->Seek(item.LocalTime(position_));
        }
    }

    void ShowAt(float progress) override {
        const float time = progress * duration;
        // Later items return to their start first, in reverse, so that the earliest has the last
        // word on a shared property. For moves 0 to 10 and then 10 to 20, linear and one second
        // each, time 0.5 writes 10 and then 5.
        for (const auto& item : items_ | std::views::reverse) {
            if (item.start > time) {
                item.tween->Show(0);
            }
        }
        for (const auto& item : items_) {
            if (item.start <= time) {
                item.tween->Show(item.LocalTime(time));
            }
        }
    }

    std::vector<std::shared_ptr<TweenState>> TakeChildren() override {
        std::vector<std::shared_ptr<TweenState>> children;
        for (auto& item : std::exchange(items_, {})) {
            children.push_back(std::move(item.tween));
        }
        return children;
    }

    /// By start; ties in the order of insertion.
    std::vector<Item> items_;
    float position_ = 0;
};

SequenceState& AsSequence(const std::shared_ptr<TweenState>& state) {
    return static_cast<SequenceState&>(*state);
}

} // namespace

Sequence::Sequence(Owner owner) : Tween(TweenState::Launch(owner, std::make_shared<SequenceState>())) {}

Sequence Sequence::Append(const Tween& tween) const {
    return Insert(duration(), tween);
}

Sequence Sequence::AppendCallback(Callback callback) const {
    return InsertCallback(duration(), std::move(callback));
}

Sequence Sequence::AppendInterval(float seconds) const {
    // A Join after the pause starts with the pause, not after it.
    AsSequence(state_).lastStart = state_->duration;
    state_->duration += std::max(seconds, 0.f);
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    return Insert(AsSequence(state_).lastStart, tween);
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
    AsSequence(state_).Insert(std::max(time, 0.f), tween.state_);
    return *this;
}

Sequence Sequence::InsertCallback(float time, Callback callback) const {
    // A bare state of zero length, not launched, so only the sequence drives it; it completes as
    // soon as it is sought.
    return Insert(time, Tween(std::make_shared<TweenState>()).OnComplete(std::move(callback)));
}

} // namespace Platform
