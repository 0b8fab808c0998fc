#pragma once

#include "Platform/Scene/Node.h"
#include "Platform/Streams/Observable.h"

namespace Platform {

/// `PotentialDrag` tells the drag target of the press, before anything has moved.
enum class PointerAction { Enter, Exit, Down, Up, Click, PotentialDrag, BeginDrag, Drag, EndDrag, Scroll };

/// One object lives through a whole press. Positions are in screen pixels, which is world space.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;

    /// The movement since the last event.
    Vec2 delta;

    /// Wheel notches; up and right are positive.
    Vec2 scrollDelta;
    bool isDragging = false;

    /// Who gets the drag's events. It may be redirected, or cleared, after which no end of the drag follows.
    Ref<Node> dragTarget;
};

using PointerEventPtr = std::shared_ptr<PointerEvent>;

/// A component that takes pointer events. They bubble from the node that was hit to the nearest one with a handler.
class PointerHandler : public Component {
public:
    /// Gives the event to every handler on the node that wants it.
    static void Deliver(AnyNode node, PointerAction action, const PointerEventPtr& event);

    virtual bool Handles(PointerAction action) const = 0;
    virtual void OnPointer(PointerAction action, const PointerEventPtr& event) = 0;
};

/// The node's events of that kind, whatever its groups say. Asking makes the node a handler of the kind for good.
/// The stream completes when the node is destroyed.
Observable<PointerEventPtr> ObservePointer(AnyNode node, PointerAction action);

} // namespace Platform
