#pragma once

#include "KorvelUtilities/SceneKit/ISceneTransitionAnimator.h"
#include "Platform/Scene/SceneManager.h"

#include <list>

namespace KorvelUtilities::SceneKit {

/// Moves between scenes, one transition at a time. The next scene loads while the outgoing animation plays, and the old
/// one is unloaded after the incoming animation. Each transition holds the input lock from when it is pushed until it
/// has ended; an animator that throws ends its half at once.
class SceneTransitionController {
public:
    /// Both scenes must outlive the transition. `onSceneLoaded` initialises the new one, a frame after its activation.
    void PushTransition(const IEngineScene& from, const IEngineScene& to,
                        std::unique_ptr<ISceneTransitionAnimator> animator,
                        std::function<void()> onSceneLoaded = nullptr,
                        std::function<void()> completionHandler = nullptr);

    bool isInTransition() const { return !transitionQueue_.empty(); }

private:
    struct QueuedTransition {
        std::unique_ptr<ISceneTransitionAnimator> animator;
        std::function<void()> onSceneLoaded;
        std::function<void()> completionHandler;
        std::unique_ptr<SceneTransitionContext> context;
    };

    void StartTransition(QueuedTransition& transition);
    void FinishTransition();

    /// The head stays here while it runs.
    std::list<QueuedTransition> transitionQueue_;
};

} // namespace KorvelUtilities::SceneKit
