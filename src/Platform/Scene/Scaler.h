#pragma once

#include "Platform/Scene/Node.h"

namespace Platform {

/// Keeps a scene's root node covering the screen, with one unit as large as `scaleFactor` pixels.
class Scaler : public Component {
public:
    float scaleFactor() const { return scaleFactor_; }

    /// The root's size is valid at once.
    void SetScaleFactor(float scaleFactor);

private:
    void Awake() override;
    bool LateUpdate(float seconds) override;
    void FitToScreen();

    float scaleFactor_ = 1;
};

} // namespace Platform
