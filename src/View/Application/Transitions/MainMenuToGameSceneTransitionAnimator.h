#pragma once

#include "KorvelUtilities/SceneKit/ISceneTransitionAnimator.h"

/// Sweeps the open tab aside, and fades the table in over the menu.
class MainMenuToGameSceneTransitionAnimator : public KorvelUtilities::SceneKit::ISceneTransitionAnimator {
public:
    using Context = KorvelUtilities::SceneKit::SceneTransitionContext;

    void StartTransition(Context& context) override;
    void ContinueTransition(Context& context) override;
};
