#pragma once

#include "Platform/Scene/Control.h"
#include "Platform/Streams/Subject.h"

namespace Platform {

/// Reports clicks. It tints its node's own graphic of whatever kind, and adds an image only when there is none.
class Button : public Control {
public:
    /// Completes when the node is destroyed.
    Observable<Unit> clicked() const { return clicked_; }

    bool Handles(PointerAction action) const override;
    void OnPointer(PointerAction action, const PointerEventPtr& event) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Subject<> clicked_;
};

} // namespace Platform
