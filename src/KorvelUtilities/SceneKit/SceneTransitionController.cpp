#include "KorvelUtilities/SceneKit/SceneTransitionController.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Streams/Timers.h"

namespace KorvelUtilities::SceneKit {

namespace {

constexpr float progressWhenOnlyActivationIsMissing = 0.9f;

Observable<Unit> WhenLoaded(const std::shared_ptr<Platform::SceneLoad>& load) {
    const auto isLoaded = [load] { return load->progress >= progressWhenOnlyActivationIsMissing; };
    return Platform::EveryFrame().StartWith({}).Where(isLoaded).First();
}

} // namespace

void SceneTransitionController::PushTransition(const IEngineScene& from, const IEngineScene& to,
                                               std::unique_ptr<ISceneTransitionAnimator> animator,
                                               std::function<void()> onSceneLoaded,
                                               std::function<void()> completionHandler) {
    transitionQueue_.push_back({std::move(animator), std::move(onSceneLoaded), std::move(completionHandler),
                                std::make_unique<SceneTransitionContext>(from, to)});
    if (transitionQueue_.size() == 1) {
        StartTransition(transitionQueue_.front());
    }
}

void SceneTransitionController::StartTransition(QueuedTransition& transition) {
    SceneTransitionContext& context = *transition.context;
    Platform::SceneManager& scenes = Platform::Engine::Current().scenes();
    const auto load = scenes.Load(context.toScene.path());
    load->allowActivation = false;

    context.readyToSwitch.First()
        .SelectMany([load] { return WhenLoaded(load); })
        .Do([load] { load->allowActivation = true; })
        .DelayOneFrame()
        .Subscribe(context, [&transition] {
            if (transition.onSceneLoaded) {
                transition.onSceneLoaded();
            }
            transition.animator->ContinueTransition(*transition.context);
        });

    context.transitionCompleted.First()
        .SelectMany([&scenes, oldScene = Ref(&scenes.newest())] { return scenes.Unload(*oldScene); })
        .Subscribe(context, [this] { FinishTransition(); });

    transition.animator->StartTransition(context);
}

void SceneTransitionController::FinishTransition() {
    // The head goes after its handler, so that a transition pushed from there takes its turn like any other.
    if (const auto& completionHandler = transitionQueue_.front().completionHandler) {
        Platform::RunGuarded(completionHandler);
    }
    transitionQueue_.pop_front();
    if (!transitionQueue_.empty()) {
        StartTransition(transitionQueue_.front());
    }
}

} // namespace KorvelUtilities::SceneKit
