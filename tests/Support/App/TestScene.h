#pragma once

#include "Platform/Scene/SceneManager.h"
#include "Support/Device/TestDevice.h"
#include "View/UIKit.h"

/// A test device showing one bare scene with one window, for trying views and screens without the app.
class TestScene : public TestDevice {
public:
    /// With a scale factor of 1, a UI unit is a pixel.
    explicit TestScene(float scaleFactor = 1) {
        engine().scenes().Register("test", "test", [this](Scene&) { root = UIVarnel::CreateSceneRoot(); });
        engine().scenes().Load("test");
        RunFrame();
        VarnelSettings::ApplyToVarnel(*root, scaleFactor);
        window = root->AddWindow();
    }

    UIVarnel* root = nullptr;
    UIWindow* window = nullptr;
};
