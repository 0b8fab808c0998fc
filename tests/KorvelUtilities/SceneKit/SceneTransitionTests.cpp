/*
 * Runs transitions through a SceneTransitionController with animators that merely wait, and checks
 * the order of the steps, the scenes loaded at each step and the input lock. An animator ends its
 * outgoing half by signalling readyToSwitch and its incoming half by signalling
 * transitionCompleted; the new scene is loaded between the two. PushTransition queues the work,
 * and RunUntil then runs the scene until isInTransition is false.
 */
#include "KorvelUtilities/SceneKit/ActiveSceneDisposeBag.h"
#include "KorvelUtilities/SceneKit/SceneTransitionController.h"
#include "Support/App/TestScene.h"
#include "View/Application/SceneType.h"

#include <gmock/gmock.h>

namespace {

using namespace KorvelUtilities::SceneKit;

/// Each half takes a second.
class SlowAnimator : public ISceneTransitionAnimator {
public:
    explicit SlowAnimator(std::function<void(const std::string&)> note) : note_(std::move(note)) {}

    void StartTransition(SceneTransitionContext& context) override {
        note_("out");
        // The context is captured by reference, so it must still exist when the interval ends a
        // second later.
        Sequence(context).AppendInterval(1).OnComplete([&context] { context.readyToSwitch.OnNext(); });
    }

    void ContinueTransition(SceneTransitionContext& context) override {
        note_("in");
        Sequence(context).AppendInterval(1).OnComplete([&context] { context.transitionCompleted.OnNext(); });
    }

private:
    std::function<void(const std::string&)> note_;
};

class SceneTransitions : public testing::Test, public TestScene {};

TEST_F(SceneTransitions, RunOneAtATimeWithBothScenesLoadedOnlyForTheIncomingHalf) {
    std::vector<std::string> steps;
    // Writes down a step with the scenes loaded at that moment, such as "out: test".
    const auto note = [&](const std::string& step) {
        steps.push_back(step + ":");
        for (const auto& scene : engine().scenes().loaded()) {
            steps.back() += " " + scene->name();
        }
    };
    // Declared after the steps and the note, so it is destroyed before the things its callbacks
    // refer to.
    SceneTransitionController controller;
    for (const SceneType* scene : {&SceneType::mainMenu, &SceneType::game}) {
        engine().scenes().Register(scene->path(), scene->name(), [](Scene&) {});
        // Both transitions are pushed before the scene runs on, so the second has to wait for the
        // first.
        controller.PushTransition(
            SceneType::intro, *scene, std::make_unique<SlowAnimator>(note), [&] { note("loaded"); },
            [&] { note("done"); });
    }

    ASSERT_TRUE(RunUntil([&] { return !controller.isInTransition(); }));
    // Two scenes are loaded from "loaded" until the incoming half is over; by "done" the scene
    // that was left is gone.
    EXPECT_THAT(steps,
                testing::ElementsAre("out: test", "loaded: test mainMenu", "in: test mainMenu", "done: mainMenu",
                                     "out: mainMenu", "loaded: mainMenu game", "in: mainMenu game", "done: game"));
}

/// Throws where it is told to, after the half before has played.
class BrokenAnimator : public SlowAnimator {
public:
    enum class Half { outgoing, incoming };

    explicit BrokenAnimator(Half brokenHalf) : SlowAnimator([](const std::string&) {}), brokenHalf_(brokenHalf) {}

    void StartTransition(SceneTransitionContext& context) override {
        // Throwing before the base class starts its interval means that readyToSwitch is never
        // signalled, so the controller has to get past this half without it.
        if (brokenHalf_ == Half::outgoing) {
            throw std::runtime_error("broken outgoing animation");
        }
        SlowAnimator::StartTransition(context);
    }

    void ContinueTransition(SceneTransitionContext& context) override {
        if (brokenHalf_ == Half::incoming) {
            throw std::runtime_error("broken incoming animation");
        }
        SlowAnimator::ContinueTransition(context);
    }

private:
    Half brokenHalf_;
};

TEST_F(SceneTransitions, HoldTheInputLockUntilTheyEndEvenWhenAnAnimatorThrows) {
    AllowError("broken");
    for (const SceneType* scene : {&SceneType::mainMenu, &SceneType::game}) {
        engine().scenes().Register(scene->path(), scene->name(), [](Scene&) {});
    }
    // A sound transition is queued behind the broken one, which shows that an exception in either
    // half does not block the queue. Both completion callbacks still run, hence the count of 2.
    for (const auto brokenHalf : {BrokenAnimator::Half::outgoing, BrokenAnimator::Half::incoming}) {
        SceneTransitionController controller;
        int completed = 0;
        controller.PushTransition(SceneType::intro, SceneType::mainMenu, std::make_unique<BrokenAnimator>(brokenHalf),
                                  nullptr, [&] { ++completed; });
        controller.PushTransition(SceneType::mainMenu, SceneType::game,
                                  std::make_unique<SlowAnimator>([](const std::string&) {}), nullptr,
                                  [&] { ++completed; });
        // The lock is taken by the push itself, before RunUntil has run anything.
        EXPECT_TRUE(InteractionState::isInteractionForbidden());

        ASSERT_TRUE(RunUntil([&] { return !controller.isInTransition(); }));
        EXPECT_EQ(completed, 2);
        EXPECT_FALSE(InteractionState::isInteractionForbidden());
    }
}

TEST_F(SceneTransitions, AScreenStopsListeningWhenItsSceneIsLeftButCanStillAnimate) {
    UIScreen* screen = UIScreen::Create(window);
    const Subscription listener = LayeredInput::escapeTapped().Subscribe(screen);
    // Clearing the bag does what leaving the scene does to subscriptions: the listener ends
    // although its screen still exists, and a new sequence on that screen can still start.
    ActiveSceneDisposeBag().Clear();
    EXPECT_FALSE(listener.isActive());
    EXPECT_TRUE(Sequence(screen).AppendInterval(1).isActive());
}

} // namespace
