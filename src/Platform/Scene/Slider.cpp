/*
 * Keeps a value from 0 to 1 and shows it through the anchors of two optional nodes. A press either
 * grabs the handle where it was touched or jumps to the pointer; drags then go through the same
 * path into SetValue, which is where listeners are told.
 */
#include "Platform/Scene/Slider.h"

#include <algorithm>

namespace Platform {

void Slider::SetValue(float value) {
    const float clamped = std::clamp(value, 0.f, 1.f);
    // Clamping lets NaN through, and NaN differs from everything, so it needs its own test.
    if (clamped != value_ && !std::isnan(clamped)) {
        value_ = clamped;
        WriteAnchors();
        valueChanged_.OnNext(value_);
    }
}

void Slider::SetFill(AnyNode fill) {
    fill_ = &*fill;
    WriteAnchors();
}

void Slider::SetHandle(AnyNode handle) {
    handle_ = &*handle;
    WriteAnchors();
}

bool Slider::Handles(PointerAction action) const {
    return action == PointerAction::Drag || Control::Handles(action);
}

void Slider::OnPointer(PointerAction action, const PointerEventPtr& event) {
    Control::OnPointer(action, event);
    if (action == PointerAction::Down && IsInteractable()) {
        Grab(event->position);
    } else if (action == PointerAction::Drag && IsInteractable()) {
        FollowPointer(event->position);
    }
}

void Slider::Grab(Vec2 pointer) {
    if (handle_ && handle_->rect().Contains(handle_->WorldToLocal(pointer))) {
        // A handle at 40 grabbed at 43 keeps an offset of 3, so it does not jump under the
        // pointer.
        grabOffset_ = AlongTrack(pointer) - AlongTrack(handle_->worldPosition());
    } else {
        grabOffset_ = 0;
        FollowPointer(pointer);
    }
}

void Slider::FollowPointer(Vec2 pointer) {
    const Rect rect = track().rect();
    if (rect.size.x > 0) {
        // On a track that starts at -50 and is 100 wide, a pointer at 25 without offset gives
        // 0.75.
        SetValue((AlongTrack(pointer) - grabOffset_ - rect.origin.x) / rect.size.x);
    }
}

const Node& Slider::track() const {
    // With both set, the handle's parent is the one measured.
    const Node* moving = handle_ ? handle_.get() : fill_.get();
    return moving && moving->parent() ? *moving->parent() : node();
}

float Slider::AlongTrack(Vec2 worldPoint) const {
    return track().WorldToLocal(worldPoint).x;
}

void Slider::WriteAnchors() {
    if (fill_) {
        fill_->anchorMin = {0, 0};
        fill_->anchorMax = {value_, 1};
    }
    if (handle_) {
        handle_->anchorMin = {value_, 0};
        handle_->anchorMax = {value_, 1};
    }
}

} // namespace Platform
