#pragma once

#include "View/UIKit.h"

/// Builds the intro scene's root when it wakes, and shows the scene when scene navigation says so.
class IntroSceneInitializer : public Component {
public:
    void Initialize();

private:
    void Awake() override;
};
