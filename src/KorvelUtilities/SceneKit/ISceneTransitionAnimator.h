#pragma once

#include "KorvelUtilities/EngineCore/PlatformNames.h"

namespace KorvelUtilities::SceneKit {

class IEngineScene {
public:
    virtual ~IEngineScene() = default;

    /// As the engine's scene loader takes it.
    virtual std::string path() const = 0;
};

/// What a scene animator works with. It lasts until the transition has ended, and can own the animation:
/// `Sequence(context)`.
struct SceneTransitionContext {
    SceneTransitionContext(const IEngineScene& from, const IEngineScene& to) : fromScene(from), toScene(to) {}

    DisposeBag& lifetime() { return disposables; }

    const IEngineScene& fromScene;
    const IEngineScene& toScene;
    Subject<> readyToSwitch;
    Subject<> transitionCompleted;
    DisposeBag disposables;
};

/// Animates one change of scene in two halves. It lasts as long as the context.
class ISceneTransitionAnimator {
public:
    virtual ~ISceneTransitionAnimator() = default;

    /// The outgoing half, on the old scene. It ends by firing `readyToSwitch`.
    virtual void StartTransition(SceneTransitionContext& context) = 0;

    /// The incoming half, once the new scene is initialised above the old. It ends by firing `transitionCompleted`.
    virtual void ContinueTransition(SceneTransitionContext& context) = 0;
};

} // namespace KorvelUtilities::SceneKit
