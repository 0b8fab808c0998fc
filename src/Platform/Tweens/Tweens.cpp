/*
 * Builds the tweens of single values from a getter, a setter, an end value and a duration. The
 * node tweens point a value state at a field or a pair of accessors, make the node both target and
 * owner, and launch it. Shakes and punches use the same state with a swing function, which
 * replaces the straight way to the end. From launch on the player or a sequence drives the state,
 * and values are written in ShowAt.
 */
#include "Platform/Tweens/Tweens.h"

#include "Platform/Core/Engine.h"
#include "Platform/Scene/Graphic.h"
#include "Platform/Scene/Group.h"
#include "Platform/Tweens/TweenPlayer.h"
#include "Platform/Tweens/TweenState.h"

#include <algorithm>

namespace Platform::Tweens {
namespace {

template <class T>
class ValueState final : public Detail::TweenState {
public:
    ValueState(std::function<T()> get, std::function<void(T)> set, T end, float seconds)
        : get_(std::move(get)), set_(std::move(set)), end_(end) {
        duration = std::max(seconds, 0.f);
    }

    void SwapToFrom() override {
        const T present = get_();
        // Setting the start here also keeps ShowAt from reading it again and from adding a
        // relative end a second time.
        start_ = isRelative ? present + end_ : end_;
        end_ = present;
        set_(*start_);
    }

    /// When set, the value leaves its start by this share of `end` instead of travelling to it.
    std::function<float(float)> swing;

private:
    void ShowAt(float progress) override {
        // The first showing fixes the start, so a tween late in a sequence begins where the
        // earlier ones left the value. A restart keeps this start. A relative end of 5 on a start
        // of 10 becomes 15.
        if (!start_) {
            start_ = get_();
            if (isRelative) {
                end_ = *start_ + end_;
            }
        }
        if (swing) {
            set_(*start_ + end_ * swing(progress));
        } else {
            // The end is written as given, free of any rounding in the interpolation.
            set_(progress == 1 ? end_ : Lerp(*start_, end_, progress));
        }
    }

    std::function<T()> get_;
    std::function<void(T)> set_;
    std::optional<T> start_;
    T end_;
};

template <class T>
std::shared_ptr<ValueState<T>> StateOfField(T& field, T end, float duration) {
    // The field is held by reference and has to outlive the state; launching on the node that
    // contains it sees to that.
    return std::make_shared<ValueState<T>>([&field] { return field; }, [&field](T value) { field = value; }, end,
                                           duration);
}

/// The state ends with the node, which is what makes it safe to point into the node.
Tween LaunchOn(AnyNode node, const std::shared_ptr<Detail::TweenState>& state) {
    state->target = &*node;
    return Detail::TweenState::Launch(node, state);
}

template <class T>
Tween OfField(AnyNode node, T& field, T end, float duration) {
    return LaunchOn(node, StateOfField(field, end, duration));
}

Tween OfPosition(Node& node, Vec2 (Node::*get)() const, void (Node::*set)(Vec2), Vec2 end, float duration) {
    return LaunchOn(node, std::make_shared<ValueState<Vec2>>(std::bind_front(get, &node), std::bind_front(set, &node),
                                                             end, duration));
}

Tween MoveLocalAlong(Node& node, int axis, float end, float duration) {
    const auto get = [&node, axis] { return node.localPosition()[axis]; };
    // Shifts the anchored position by what the local position still lacks: from local 10 to 14, an
    // anchored 3 becomes 7. The other axis is untouched, so tweens along x and y can run side by
    // side.
    const auto set = [&node, axis, get](float value) { node.anchoredPosition[axis] += value - get(); };
    return LaunchOn(node, std::make_shared<ValueState<float>>(get, set, end, duration));
}

/// Swings from rest to alternate sides, each peak lower than the last, and back to rest.
template <class T>
Tween Swing(AnyNode node, T& field, T strength, float duration, int vibrationsPerSecond, float backShare) {
    // At least two, since with a count of one the only peak would already be the final rest and
    // nothing would move.
    const int count = std::max(2, static_cast<int>(static_cast<float>(vibrationsPerSecond) * duration));
    // Ten vibrations a second for half a second give a count of 5. With a back share of 1 the
    // peaks at 0 to 5 are then 0, 1, -0.8, 0.6, -0.4 and 0.
    const auto peak = [count, backShare](int index) {
        const float height = 1 - static_cast<float>(index - 1) / static_cast<float>(count);
        return index <= 0 || index >= count ? 0 : height * (index % 2 == 1 ? 1 : -backShare);
    };

    const auto state = StateOfField(field, strength, duration);
    // Spaces the swings evenly in time; the default out-quad would crowd them towards the
    // beginning.
    state->ease = Ease::Linear;
    // Eases from one peak to the next. With that count of 5, progress 0.3 is position 1.5, halfway
    // from 1 to -0.8, which is 0.1 of the strength. At progress 1 both neighbouring peaks are 0,
    // so the value ends at its start.
    state->swing = [count, peak](float progress) {
        const float position = progress * static_cast<float>(count);
        const int index = static_cast<int>(position);
        return Lerp(peak(index), peak(index + 1), Evaluate(Ease::InOutSine, position - static_cast<float>(index)));
    };
    return LaunchOn(node, state);
}

} // namespace

// Has an owner but no target, so KillAllOf finds it only after SetTarget.
Tween To(Owner owner, std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return Detail::TweenState::Launch(
        owner, std::make_shared<ValueState<float>>(std::move(get), std::move(set), end, duration));
}

Tween To(Owner owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration) {
    return Detail::TweenState::Launch(
        owner, std::make_shared<ValueState<Vec2>>(std::move(get), std::move(set), end, duration));
}

Tween MoveLocal(AnyNode node, Vec2 end, float duration) {
    return OfPosition(*node, &Node::localPosition, &Node::SetLocalPosition, end, duration);
}

Tween MoveLocalX(AnyNode node, float end, float duration) {
    return MoveLocalAlong(*node, 0, end, duration);
}

Tween MoveLocalY(AnyNode node, float end, float duration) {
    return MoveLocalAlong(*node, 1, end, duration);
}

Tween MoveAnchored(AnyNode node, Vec2 end, float duration) {
    return OfField(node, node->anchoredPosition, end, duration);
}

Tween MoveAnchoredX(AnyNode node, float end, float duration) {
    // Refers to one component only, so it can run beside a tween of y, whereas MoveAnchored writes
    // both.
    return OfField(node, node->anchoredPosition.x, end, duration);
}

Tween MoveAnchoredY(AnyNode node, float end, float duration) {
    return OfField(node, node->anchoredPosition.y, end, duration);
}

Tween MoveWorld(AnyNode node, Vec2 end, float duration) {
    return OfPosition(*node, &Node::worldPosition, &Node::SetWorldPosition, end, duration);
}

Tween Resize(AnyNode node, Vec2 endSizeDelta, float duration) {
    return OfField(node, node->sizeDelta, endSizeDelta, duration);
}

Tween Scale(AnyNode node, Vec2 end, float duration) {
    return OfField(node, node->scale, end, duration);
}

Tween Scale(AnyNode node, float end, float duration) {
    return Scale(node, Vec2::Uniform(end), duration);
}

Tween Rotate(AnyNode node, float endDegrees, float duration) {
    return OfField(node, node->rotation, endDegrees, duration);
}

Tween Fade(Group* group, float endAlpha, float duration) {
    // The pointer is dereferenced right away and must not be null.
    return OfField(group, group->alpha, endAlpha, duration);
}

Tween Fade(Graphic* graphic, float endAlpha, float duration) {
    return OfField(graphic, graphic->color.a, endAlpha, duration);
}

Tween ShakeRotation(AnyNode node, float degrees, float duration, int vibrationsPerSecond) {
    return Swing(node, node->rotation, degrees, duration, vibrationsPerSecond, 1);
}

Tween PunchScale(AnyNode node, Vec2 punch, float duration, int vibrationsPerSecond, float elasticity) {
    // An elasticity of 0.5 halves the peaks on the far side, and 0 leaves only the swings in the
    // direction of the punch.
    return Swing(node, node->scale, punch, duration, vibrationsPerSecond, elasticity);
}

void KillAllOf(AnyNode node) {
    Engine::Current().tweens().KillAllOf(*node);
}

} // namespace Platform::Tweens
