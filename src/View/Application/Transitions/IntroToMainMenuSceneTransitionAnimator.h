#pragma once

#include "KorvelUtilities/SceneKit/ISceneTransitionAnimator.h"

/// Plays the intro, and then builds the main menu up around the game's logo.
class IntroToMainMenuSceneTransitionAnimator : public KorvelUtilities::SceneKit::ISceneTransitionAnimator {
public:
    using Context = KorvelUtilities::SceneKit::SceneTransitionContext;

    void StartTransition(Context& context) override;
    void ContinueTransition(Context& context) override;
};
