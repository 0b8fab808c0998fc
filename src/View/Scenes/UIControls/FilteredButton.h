#pragma once

#include "View/UIKit.h"

/// A button whose taps respect the input lock, do not bounce, and make a sound. A tap counts only if the button was
/// shown, and the lock free, both when it was pressed and when it was let go.
class FilteredButton : public UIButton {
public:
    /// One stream for all subscribers, so that a tap sounds once, and only if somebody listens.
    Observable<Unit> tapped() const { return sharedTap_; }

    /// None is silent.
    std::optional<BundleSound> clickSound = BundleAssets::Sound::click;

    void OnPointer(PointerAction action, const PointerEventPtr& event) override;

protected:
    void Awake() override;

private:
    Observable<Unit> sharedTap_;
    bool isPressTaken_ = false;
};
