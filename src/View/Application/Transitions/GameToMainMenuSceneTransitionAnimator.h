/*
 * Keeps the destination and the music choice between the two halves of the transition, so each
 * trip to the menu takes a new animator.
 */
#pragma once

#include "KorvelUtilities/SceneKit/ISceneTransitionAnimator.h"
#include "View/Scenes/MainMenuLocation.h"

/// Clears the table, and fades the main menu in over it.
class GameToMainMenuSceneTransitionAnimator : public KorvelUtilities::SceneKit::ISceneTransitionAnimator {
public:
    using Context = KorvelUtilities::SceneKit::SceneTransitionContext;

    explicit GameToMainMenuSceneTransitionAnimator(MainMenuLocation mainMenuLocation)
        : mainMenuLocation_(mainMenuLocation) {}

    void StartTransition(Context& context) override;
    void ContinueTransition(Context& context) override;

private:
    MainMenuLocation mainMenuLocation_;
    // Set by StartTransition and read by ContinueTransition.
    bool shouldTransitionToMainMenuMusic_ = true;
};
