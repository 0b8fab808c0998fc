#pragma once

#include "Platform/Scene/Pointer.h"
#include "Platform/Streams/Subject.h"

namespace Platform {

/// Moves `content` within `viewport` by drag and wheel, with inertia and an elastic edge.
class ScrollArea : public PointerHandler {
public:
    /// 0 is left or bottom. Beyond the ends it leaves the range from 0 to 1.
    Vec2 normalizedPosition() const;

    /// Stops the inertia. An axis that does not scroll is left alone.
    void SetNormalizedPosition(Vec2 position);

    /// Whether the content reaches beyond the view along the axis (0 across, 1 up), so that its position means
    /// something.
    bool Overflows(int axis) const;

    /// The content's speed in units a second, smoothed over the last tenth of a second of a drag.
    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return isDragging_; }

    /// The normalised position, once in each frame with any movement or change of size, while enabled and active.
    Observable<Vec2> valueChanged() const { return valueChanged_; }

    /// Each turn of the wheel, before the content moves: whoever animates the position should stop.
    Observable<Unit> wheelTurned() const { return wheelTurned_; }

    bool Handles(PointerAction action) const override;
    void OnPointer(PointerAction action, const PointerEventPtr& event) override;

    Ref<Node> content;

    /// The area's own node when empty.
    Ref<Node> viewport;
    bool isEnabled = true;
    bool horizontal = true;
    bool vertical = true;

    /// The smooth time of the spring that brings overshoot back.
    float elasticity = 0.1f;

    /// A wheel notch scrolls 50 units times this.
    float scrollSensitivity = 1;

protected:
    void Awake() override;
    bool LateUpdate(float seconds) override;

private:
    void Register(ListedComponents& listed) final { listed.scrollArea = this; }

    /// The viewport and the content, both in the viewport's space.
    struct Bounds {
        Rect view;
        Rect content;

        bool operator==(const Bounds&) const = default;
    };

    Node& viewportNode() const { return viewport ? *viewport : node(); }
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Bounds bounds() const;

    /// What would bring the content back inside after it has moved by `shift`.
    Vec2 Correction(Vec2 shift) const;
    void MoveContentBy(Vec2 shift);
    void FollowDrag(Vec2 pointer);
    void TurnWheel(Vec2 notches);
    bool Coast(float seconds);

    bool isDragging_ = false;
    std::weak_ptr<PointerEvent> drag_;
    Vec2 dragStartPointer_;
    Vec2 dragStartPosition_;
    Vec2 lastPosition_;
    Vec2 velocity_;
    Bounds lastBounds_;
    Subject<Vec2> valueChanged_;
    Subject<> wheelTurned_;
};

} // namespace Platform
