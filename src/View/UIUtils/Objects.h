#pragma once

#include "KorvelUtilities/SceneKit/ActiveSceneDisposeBag.h"
#include "Platform/Core/Engine.h"
#include "View/UIKit.h"

class IntroSceneInitializer;
class MainMenuSceneInitializer;

/// The roots of the running scenes, and the app's two dispose bags. Each scene's initializer fills its holder when it
/// wakes; a holder reads as empty again once its scene has gone.
class Objects {
public:
    struct IntroSceneObjects {
        Ref<UIVarnel> uiVarnel;
        Ref<IntroSceneInitializer> initializer;
    };

    struct MainMenuSceneObjects {
        Ref<UIVarnel> uiVarnel;
        Ref<MainMenuSceneInitializer> initializer;
    };

    struct GameSceneObjects {
        Ref<UIVarnel> uiVarnel;
    };

    /// Ends with the app.
    static DisposeBag& permanentDisposeBag() { return Engine::Current().lifetime(); }

    /// Cleared when the app decides to leave a scene, before the outgoing animation.
    static DisposeBag& activeSceneDisposeBag() { return KorvelUtilities::SceneKit::ActiveSceneDisposeBag(); }

    static inline IntroSceneObjects introScene;
    static inline MainMenuSceneObjects mainMenuScene;
    static inline GameSceneObjects gameScene;
};
