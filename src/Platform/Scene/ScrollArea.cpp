/*
 * Scrolls a content node by changing its anchored position, with every limit worked out from two
 * rectangles in the viewport's space. Pointer events start, follow and end a drag or turn the
 * wheel; the late update measures the speed during a drag, and afterwards lets the content coast
 * or spring back. Correction tells how far the content is out of bounds, and the drag, the wheel
 * and the coasting each use it differently: the drag lets part of the overshoot show, the wheel
 * none, and coasting removes it over time.
 */
#include "Platform/Scene/ScrollArea.h"

#include "Platform/Scene/Group.h"

#include <algorithm>

namespace Platform {
namespace {

constexpr float unitsPerNotch = 50;
constexpr float speedKeptAfterOneSecond = 0.135f;
constexpr float slowestSpeed = 1;
constexpr float velocitySmoothingSeconds = 0.1f;
constexpr float negligibleDistance = 0.01f;

/// How much of an overshoot shows: ever less, and never a whole view.
float RubberBand(float overshoot, float viewLength) {
    if (viewLength <= 0) {
        return 0;
    }
    // With a view of 100, an overshoot of 100 shows as about 35.5. The sign of the overshoot is
    // kept.
    return std::copysign((1 - 1 / (0.55f * std::abs(overshoot) / viewLength + 1)) * viewLength, overshoot);
}

/// One step of a critically damped spring. Returns the distance from rest that remains.
float Spring(float distance, float& velocity, float smoothTime, float seconds) {
    const float frequency = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-frequency * seconds);
    // Taken from the old velocity, so it must come before the next line changes that.
    const float drift = (velocity + frequency * distance) * seconds;
    velocity = (velocity - frequency * drift) * decay;
    return (distance + drift) * decay;
}

} // namespace

Vec2 ScrollArea::normalizedPosition() const {
    if (!content) {
        return {};
    }
    const auto [view, inner] = bounds();
    Vec2 position;
    for (const int axis : {0, 1}) {
        const float hidden = inner.size[axis] - view.size[axis];
        const float passed = view.origin[axis] - inner.origin[axis];
        // With 300 units of content in a view of 100 and 50 passed, this is 50 / 200 = 0.25. With
        // nothing hidden there is no ratio, only one end or the other.
        position[axis] = hidden > negligibleDistance ? passed / hidden : (passed > negligibleDistance ? 1.f : 0.f);
    }
    return position;
}

void ScrollArea::SetNormalizedPosition(Vec2 position) {
    if (content) {
        const auto [view, inner] = bounds();
        // The inverse of normalizedPosition: 0.25 with 200 hidden puts the content's start 50
        // before the view's.
        MoveContentBy(view.origin - position * (inner.size - view.size) - inner.origin);
        StopMovement();
    }
}

bool ScrollArea::Overflows(int axis) const {
    if (!content) {
        return false;
    }
    const auto [view, inner] = bounds();
    return inner.size[axis] - view.size[axis] > negligibleDistance;
}

bool ScrollArea::Handles(PointerAction action) const {
    using enum PointerAction;
    return isEnabled &&
           (action == PotentialDrag || action == BeginDrag || action == Drag || action == EndDrag || action == Scroll);
}

void ScrollArea::OnPointer(PointerAction action, const PointerEventPtr& event) {
    // Comes before the check for content, so that a drag also ends when the content has gone.
    if (action == PointerAction::EndDrag) {
        isDragging_ = false;
    } else if (!content) {
        return;
    } else if (action == PointerAction::Drag && isDragging_) {
        FollowDrag(event->position);
    } else if (action == PointerAction::PotentialDrag) {
        // A press catches content that is still coasting.
        StopMovement();
    } else if (action == PointerAction::BeginDrag && Group::AllowsInteraction(node())) {
        isDragging_ = true;
        drag_ = event;
        dragStartPointer_ = viewportNode().WorldToLocal(event->position);
        // The last position is reset too, or the first measured speed would include movement from
        // before the drag.
        dragStartPosition_ = lastPosition_ = content->anchoredPosition;
        StopMovement();
    } else if (action == PointerAction::Scroll && !isDragging_ && Group::AllowsInteraction(node())) {
        TurnWheel(event->scrollDelta);
    }
}

void ScrollArea::Awake() {
    RequestLateUpdates();
}

bool ScrollArea::LateUpdate(float seconds) {
    // A drag that was taken away, or that ended while this area was off, sends no end.
    if (const auto drag = drag_.lock(); !drag || drag->dragTarget != &node()) {
        isDragging_ = false;
    }
    // A frame of no length would divide by zero in the speed below.
    if (!isEnabled || !content || seconds <= 0) {
        return false;
    }

    bool isMoving = isDragging_;
    if (isDragging_) {
        const Vec2 speed = (content->anchoredPosition - lastPosition_) / seconds;
        // A frame of 0.02 seconds moves the velocity a fifth of the way to the new speed; one of
        // 0.1 or more replaces it.
        velocity_ = Lerp(velocity_, speed, std::min(1.f, seconds / velocitySmoothingSeconds));
    } else {
        isMoving = Coast(seconds);
    }
    lastPosition_ = content->anchoredPosition;

    // Compares with the last bounds and stores the new ones in one step. Movement from any source
    // counts, also from code or a resized viewport.
    if (const Bounds present = bounds(); present != std::exchange(lastBounds_, present)) {
        valueChanged_.OnNext(normalizedPosition());
        isMoving = true;
    }
    return isMoving;
}

ScrollArea::Bounds ScrollArea::bounds() const {
    const Node& view = viewportNode();
    Affine toView;
    // Climbs from the content to the viewport, adding each node's transform. The viewport has to
    // be an ancestor, or the climb ends at the top and the result is in another space.
    for (const Node* current = content.get(); current && current != &view; current = current->parent()) {
        toView = current->ToParent(current->parent() ? current->parent()->rect() : Rect{}) * toView;
    }
    Bounds result{view.rect(), toView.BoundsOf(content->rect())};

    // Content that is smaller than the view counts as grown to it about its pivot.
    for (const int axis : {0, 1}) {
        // Content of 60 in a view of 100 has 40 to spare; with its pivot at 0.5 its start moves
        // back 20. Afterwards the content is never smaller than the view, which Correction relies
        // on.
        const float spare = std::max(0.f, result.view.size[axis] - result.content.size[axis]);
        result.content.origin[axis] -= spare * content->pivot[axis];
        result.content.size[axis] += spare;
    }
    return result;
}

Vec2 ScrollArea::Correction(Vec2 shift) const {
    const auto [view, inner] = bounds();
    Vec2 correction;
    for (const int axis : {0, 1}) {
        // A positive gap is empty view at that end. Both cannot be positive, as the content is at
        // least as long as the view. Content from 20 to 320 in a view from 0 to 100 has a gap of
        // 20 at the start, so the correction is -20.
        const float gapAtStart = inner.origin[axis] + shift[axis] - view.origin[axis];
        const float gapAtEnd = view.max()[axis] - inner.max()[axis] - shift[axis];
        if (Scrolls(axis) && std::max(gapAtStart, gapAtEnd) > negligibleDistance) {
            correction[axis] = gapAtStart > gapAtEnd ? -gapAtStart : gapAtEnd;
        }
    }
    return correction;
}

void ScrollArea::MoveContentBy(Vec2 shift) {
    content->anchoredPosition += {horizontal ? shift.x : 0, vertical ? shift.y : 0};
}

void ScrollArea::FollowDrag(Vec2 pointer) {
    // Measured from the start of the drag and not from the last event, so pulling back from beyond
    // the edge retraces the same path.
    const Vec2 goal = dragStartPosition_ + viewportNode().WorldToLocal(pointer) - dragStartPointer_;
    const Vec2 shift = goal - content->anchoredPosition;
    const Vec2 correction = Correction(shift);
    const Vec2 view = viewportNode().size();
    // Goes to the edge, then back out by the part that shows: 50 too far in a view of 100 leaves
    // about 21.6.
    MoveContentBy(shift + correction - Vec2(RubberBand(correction.x, view.x), RubberBand(correction.y, view.y)));
}

void ScrollArea::TurnWheel(Vec2 notches) {
    wheelTurned_.OnNext();
    StopMovement();

    // A list that scrolls one way takes a wheel that turns either way.
    Vec2 shift = -notches;
    if (horizontal != vertical) {
        // One notch up gives (1, -1): a vertical list moves down 50 units at normal sensitivity, a
        // horizontal one moves right 50. MoveContentBy drops the other axis.
        shift = {notches.y - notches.x, notches.x - notches.y};
    }
    shift = shift * (unitsPerNotch * scrollSensitivity);
    MoveContentBy(shift + Correction(shift));
}

bool ScrollArea::Coast(float seconds) {
    const Vec2 correction = Correction({});
    Vec2 shift;
    for (const int axis : {0, 1}) {
        float& speed = velocity_[axis];
        if (correction[axis] != 0) {
            // The distance from rest is the correction reversed. From 10 beyond the edge at no
            // speed, with a smooth time of 0.1 and a frame of 0.02, about 9.4 remains, so the
            // content moves back 0.6.
            const float remaining = Spring(-correction[axis], speed, elasticity, seconds);
            const bool hasArrived = std::abs(remaining) < 0.1f && std::abs(speed) < slowestSpeed * 5;
            shift[axis] = correction[axis] + (hasArrived ? 0 : remaining);
            speed = hasArrived ? 0 : speed;
        } else {
            // The power makes the slowdown independent of the frame rate: 100 units a second
            // becomes 13.5 after one second, however it is divided.
            speed *= std::pow(speedKeptAfterOneSecond, seconds);
            speed = std::abs(speed) < slowestSpeed || !Scrolls(axis) ? 0 : speed;
            shift[axis] = speed * seconds;
        }
    }
    MoveContentBy(shift);
    return shift != Vec2{};
}

} // namespace Platform
