#pragma once

#include "Platform/Scene/Node.h"

namespace Platform {

/// Keeps a scene's root node covering the screen, with one unit as large as `scaleFactor` pixels. The interface is
/// landscape: on a screen taller than wide the root covers its landscape twin's shape, as wide as the screen and
/// centred in it, so that nothing is cut.
class Scaler : public Component {
public:
    /// The part of the screen that the root covers, from its bottom left corner.
    static Rect CoveredArea(Vec2 screen);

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
