#pragma once

#include "View/Scenes/IntroScene/InitialScreen.h"

/// Shows the intro's one screen in its one window.
class IntroSceneDirector : public Referable {
public:
    static inline Ref<IntroSceneDirector> active;

    void DisplayInitialScreen(UIVarnel& root) {
        window = root.AddWindow("BackgroundWindow");
        window->navigationController->SetScreens({UIScreen::Create<InitialScreen>(window)}, /*animated=*/false);
    }

    Ref<UIWindow> window;
};
