/*
 * Finds the intro's screen through the active director, so that callers need no pointer of their
 * own.
 */
#pragma once

#include "View/Scenes/IntroScene/IntroSceneDirector.h"

namespace IntroScreens {

/// Empty outside the intro.
inline Ref<InitialScreen> initialScreen() {
    const auto& director = IntroSceneDirector::active;
    return director ? director->window->navigationController->FindScreen<InitialScreen>() : nullptr;
}

} // namespace IntroScreens
