#pragma once

#include "Platform/Scene/Control.h"
#include "Platform/Streams/Subject.h"

namespace Platform {

/// A slider from 0 to 1 along its own x axis, left to right before any turn. It only writes the anchors of its fill
/// and its handle, each of which moves within its own parent.
class Slider : public Control {
public:
    float value() const { return value_; }

    /// Clamps. Every change is reported, also from code.
    void SetValue(float value);
    Observable<float> valueChanged() const { return valueChanged_; }

    void SetFill(AnyNode fill);
    void SetHandle(AnyNode handle);

    bool Handles(PointerAction action) const override;
    void OnPointer(PointerAction action, const PointerEventPtr& event) override;

private:
    void Grab(Vec2 pointer);
    void FollowPointer(Vec2 pointer);

    /// Where the handle or fill moves: their parent, else the slider itself.
    const Node& track() const;

    /// A point's place along the track, in the track's own units, however the slider is turned or scaled.
    float AlongTrack(Vec2 worldPoint) const;

    void WriteAnchors();

    float value_ = 0;
    float grabOffset_ = 0;
    Ref<Node> fill_;
    Ref<Node> handle_;
    Subject<float> valueChanged_;
};

} // namespace Platform
