#include "KorvelUtilities/SceneKit/SceneTransitionController.h"

#include "KorvelUtilities/UIKit/UIUtilities/InteractionState.h"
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

/// A half of the animation that throws has ended, so that the scene changes without the rest of it rather than never.
template <class Half>
void RunHalf(Half half, Subject<>& end) {
    try {
        half();
    } catch (...) {
        Platform::LogException(std::current_exception());
        end.OnNext();
    }
}

} // namespace

void SceneTransitionController::PushTransition(const IEngineScene& from, const IEngineScene& to,
                                               std::unique_ptr<ISceneTransitionAnimator> animator,
                                               std::function<void()> onSceneLoaded,
                                               std::function<void()> completionHandler) {
    transitionQueue_.push_back({std::move(animator), std::move(onSceneLoaded), std::move(completionHandler),
                                std::make_unique<SceneTransitionContext>(from, to)});
    // Nothing takes a tap from the moment a change of scene is asked for, while the old scene leaves and until the new
    // one has all of it shown. The transition owns the lock, so that it ends with the transition, however that ends.
    UIKit::InteractionState::RegisterUninterruptableProcedure(*transitionQueue_.back().context);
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
                Platform::RunGuarded(transition.onSceneLoaded);
            }
            RunHalf([&transition] { transition.animator->ContinueTransition(*transition.context); },
                    transition.context->transitionCompleted);
        });

    context.transitionCompleted.First()
        .SelectMany([&scenes, oldScene = Ref(&scenes.newest())] { return scenes.Unload(*oldScene); })
        .Subscribe(context, [this] { FinishTransition(); });

    RunHalf([&transition] { transition.animator->StartTransition(*transition.context); }, context.readyToSwitch);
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
