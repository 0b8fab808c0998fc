/*
 * Turns the queued device reports into pointer events for nodes and into keys and text for
 * whatever is being typed into. Dispatch passes the reports in order to the matching Handle
 * overload; moves update position_, which later presses, releases and scrolls use as their place.
 * A press picks its targets by a hit test and a walk up the tree, and they stay fixed until the
 * release. Its one event object, press_, is shared by the handlers of that press, and carries the
 * drag state from one report to the next.
 */
#include "Platform/Scene/Input.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Services/IDisplay.h"
#include "Platform/Scene/Placement.h"
#include "Platform/Scene/Scaler.h"
#include "Platform/Scene/SceneManager.h"

#include <algorithm>

namespace Platform {
namespace {

constexpr float dragThresholdInPixels = 10;

/// Nothing outside the part of the screen that the scene covers, where nothing of it is drawn either.
Node* HitAt(Vec2 position) {
    const Vec2 screen = Engine::Current().services().display.screenSize().ToVec2();
    if (!Scaler::CoveredArea(screen).Contains(position)) {
        return nullptr;
    }
    // Gathered anew for each test, so whatever earlier handlers moved, hid or added already
    // counts.
    Placement placement;
    placement.Gather(Engine::Current().scenes().newest());
    return placement.HitTest(position);
}

/// The nearest node from `hit` upwards that handles any of the actions.
Node* Bubble(Node* hit, std::initializer_list<PointerAction> actions) {
    for (Node* node = hit; node; node = node->parent()) {
        for (const PointerHandler* handler : node->GetComponents<PointerHandler>()) {
            if (std::ranges::any_of(actions, [handler](PointerAction action) { return handler->Handles(action); })) {
                return node;
            }
        }
    }
    return nullptr;
}

/// Guarded one by one, so that a failing handler cannot leave a press half ended.
void Send(const Ref<Node>& node, PointerAction action, const PointerEventPtr& event) {
    if (node) {
        RunGuarded([&] { PointerHandler::Deliver(node, action, event); });
    }
}

} // namespace

// The old focus hears of its loss before the new one is stored. Taking the keyboard again with the
// same focus tells nobody.
void Input::TakeKeyboard(Node& node, KeyboardFocus& focus) {
    if (keyboardFocus_ != &focus) {
        DropKeyboardFocus();
    }
    keyboardNode_ = &node;
    keyboardFocus_ = &focus;
}

void Input::ReleaseKeyboard(const KeyboardFocus& focus) {
    // A focus that has already been replaced must not take the keyboard from its successor.
    if (keyboardFocus_ == &focus) {
        keyboardNode_ = nullptr;
        keyboardFocus_ = nullptr;
    }
}

void Input::DropKeyboardFocus() {
    // Both fields are cleared before the call, so a ReleaseKeyboard from inside OnFocusLost finds
    // nothing to undo. The focus is a plain pointer to a component of the node, so the node
    // reference decides whether it may still be called.
    KeyboardFocus* focus = std::exchange(keyboardFocus_, nullptr);
    if (std::exchange(keyboardNode_, nullptr)) {
        RunGuarded([focus] { focus->OnFocusLost(); });
    }
}

Node* Input::FindHandlerAt(Vec2 position, PointerAction action) {
    return Bubble(HitAt(position), {action});
}

void Input::Dispatch() {
    if (keyboardNode_ && !keyboardNode_->isActiveInHierarchy()) {
        DropKeyboardFocus();
    }
    // Input that a handler queues meanwhile waits for the next Dispatch, and cannot disturb this
    // loop.
    const auto events = std::exchange(queue_, {});
    for (std::size_t index = 0; index < events.size(); ++index) {
        // A fast mouse reports many moves a frame, and each would cost a hit test.
        const bool isOvertaken = index + 1 < events.size() && std::holds_alternative<Moved>(events[index]) &&
                                 std::holds_alternative<Moved>(events[index + 1]);
        // For move A, move B, press, A is skipped and the press lands at B. No distance is lost,
        // since B's delta is measured from position_, which A never changed.
        if (!isOvertaken) {
            RunGuarded([&] { std::visit([this](const auto& event) { Handle(event); }, events[index]); });
        }
    }
}

void Input::Handle(const Moved& moved) {
    const Vec2 delta = moved.position - std::exchange(position_, moved.position);
    UpdateHover();

    const PointerEventPtr press = press_;
    if (!press) {
        return;
    }
    press->position = position_;
    press->delta = delta;
    // The straight distance from the press counts, not the path. From (100, 100) to (106, 108) is
    // exactly 10 and starts a drag, and the same move then also sends the first Drag.
    if (!press->isDragging && press->dragTarget &&
        (position_ - press->pressPosition).length() >= dragThresholdInPixels) {
        BeginDrag(press);
    }
    if (press->isDragging) {
        Send(press->dragTarget, PointerAction::Drag, press);
    }
}

void Input::BeginDrag(const PointerEventPtr& press) {
    press->isDragging = true;
    // A press that became a drag no longer clicks. Its pressed node gets Up now, and is forgotten
    // so that the release does not send a second one.
    clickNode_ = nullptr;
    Send(press->dragTarget, PointerAction::BeginDrag, press);
    Send(std::exchange(pressedNode_, nullptr), PointerAction::Up, press);
}

void Input::Handle(const Pressed&) {
    // Closes a press whose release never came, so that its nodes get their Up and EndDrag before
    // the new Down.
    Handle(Released{.canClick = false});

    Node* hit = HitAt(position_);
    if (keyboardNode_ && !(hit && hit->IsWithin(*keyboardNode_))) {
        DropKeyboardFocus();
    }
    press_ = NewEvent();
    // Each target is sought separately, so a button inside a draggable list can take the click
    // while the list takes the drag.
    press_->dragTarget = Bubble(hit, {PointerAction::BeginDrag, PointerAction::Drag, PointerAction::EndDrag});
    pressedNode_ = Bubble(hit, {PointerAction::Down, PointerAction::Up});
    clickNode_ = Bubble(hit, {PointerAction::Click});

    Send(pressedNode_, PointerAction::Down, press_);
    Send(press_->dragTarget, PointerAction::PotentialDrag, press_);
}

void Input::Handle(const Released& released) {
    const PointerEventPtr press = std::exchange(press_, nullptr);
    if (!press) {
        return;
    }
    const Ref<Node> clickNode = std::exchange(clickNode_, nullptr);
    Send(std::exchange(pressedNode_, nullptr), PointerAction::Up, press);
    // Sought after Up has been delivered, so its effects count. The click needs the same handler
    // under the pointer as at the press, though the pointer may have moved within it.
    if (released.canClick && clickNode && clickNode == FindHandlerAt(position_, PointerAction::Click)) {
        Send(clickNode, PointerAction::Click, press);
    }
    if (press->isDragging) {
        Send(press->dragTarget, PointerAction::EndDrag, press);
    }
    // Cleared after EndDrag, whose handler still sees the drag as running. A handler that keeps
    // the event does not keep a drag target with it.
    press->isDragging = false;
    press->dragTarget = nullptr;
}

void Input::Handle(const Scrolled& scrolled) {
    const auto event = NewEvent();
    event->scrollDelta = scrolled.notches;
    Send(FindHandlerAt(position_, PointerAction::Scroll), PointerAction::Scroll, event);
}

void Input::Handle(Key key) {
    if (keyboardNode_) {
        keyboardFocus_->OnKey(key);
    } else {
        keyPressed_.OnNext(key);
    }
}

void Input::Handle(const std::string& text) {
    if (keyboardNode_) {
        keyboardFocus_->OnText(text);
    }
}

/// The node under the pointer and all its ancestors count as hovered.
void Input::UpdateHover() {
    std::vector<Ref<Node>> nowHovered;
    for (Node* node = HitAt(position_); node; node = node->parent()) {
        nowHovered.emplace_back(node);
    }
    // Going from one child to its sibling, the first gets Exit and the second Enter, while their
    // common parent is in both lists and hears nothing.
    const auto wasHovered = std::exchange(hovered_, nowHovered);

    const auto tellThoseNotIn = [event = NewEvent()](const auto& nodes, const auto& others, PointerAction action) {
        for (const auto& node : nodes) {
            if (std::ranges::find(others, node) == others.end()) {
                Send(node, action, event);
            }
        }
    };
    tellThoseNotIn(wasHovered, nowHovered, PointerAction::Exit);
    tellThoseNotIn(nowHovered, wasHovered, PointerAction::Enter);
}

PointerEventPtr Input::NewEvent() const {
    return std::make_shared<PointerEvent>(PointerEvent{.position = position_, .pressPosition = position_});
}

} // namespace Platform
