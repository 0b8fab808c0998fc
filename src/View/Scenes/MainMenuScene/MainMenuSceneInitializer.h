#pragma once

#include "Platform/Scene/Component.h"

/// Builds the main menu's root when it wakes, and owns the scene's director.
class MainMenuSceneInitializer : public Platform::Component {
public:
    /// Afterwards `MainMenuSceneDirector::active` shows the root menu.
    void Initialize();

private:
    void Awake() override;
};
