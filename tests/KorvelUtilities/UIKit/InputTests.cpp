/*
 * Sends key presses, drags and timed presses to a test scene and checks how the back key, the
 * interaction lock and the pointer triggers respond. Record appends a text to one shared string
 * whenever a stream emits, so a single comparison shows both which listeners were called and in
 * what order. The pauses between inputs are part of the tests, since the back key and the long
 * press depend on elapsed time.
 */
#include "KorvelUtilities/Rx/Triggers/ObservableLongPointerDownTrigger.h"
#include "KorvelUtilities/Rx/Triggers/ObservableSwipeTrigger.h"
#include "Support/App/TestScene.h"

#include <gtest/gtest.h>

namespace {

using namespace KorvelUtilities::Rx;

class UserInput : public testing::Test, public TestScene {
protected:
    template <class T>
    Subscription Record(const Observable<T>& stream, std::string text) {
        return stream.Subscribe(window, [this, text] { record += text; });
    }

    // The default pause is long enough for the next press to be delivered; a pause of 0.2 seconds
    // is not.
    void PressBack(double secondsAfter = 0.4) {
        PressKey(Key::Escape);
        RunFor(secondsAfter);
    }

    std::string record;
    Image* pad = UIObject::CreateImage(window, "Pad", Color::white, {300, 300});
};

TEST_F(UserInput, TheBackKeyGoesToTheNewestListenerInWhateverOrderTheOthersEnded) {
    const auto first = Record(LayeredInput::escapeTapped(), "1");
    const auto second = Record(LayeredInput::escapeTapped(), "2");
    first.Dispose();
    PressBack();
    // First ends the subscription after one press, so the presses go to 3 and then to 2 again. The
    // last press finds no listener and adds nothing.
    Record(LayeredInput::escapeTapped().First(), "3");
    PressBack();
    PressBack();
    second.Dispose();
    PressBack();
    EXPECT_EQ(record, "232");
}

TEST_F(UserInput, AQuickSecondBackPressIsHeardButNotDelivered) {
    Record(LayeredInput::escapeHeard(), "click ");
    PressBack();
    // Added after the first press, which therefore leaves just a click.
    Record(LayeredInput::escapeTapped(), "back ");
    PressBack(0.2);
    PressBack();
    EXPECT_EQ(record, "click back click ");
}

TEST_F(UserInput, TheLockEndsWithWhateverHoldsIt) {
    const auto holdUntil = [](Owner token, const std::function<void()>& end) {
        InteractionState::RegisterUninterruptableProcedure(token);
        // Registering the same token twice does not call for two releases: one end is enough to
        // lift the lock.
        InteractionState::RegisterUninterruptableProcedure(token);
        EXPECT_TRUE(InteractionState::isInteractionForbidden());
        end();
        EXPECT_FALSE(InteractionState::isInteractionForbidden());
    };
    holdUntil(pad, [&] { InteractionState::UnregisterUninterruptableProcedure(pad); });

    auto* closing = UIObject::CreateImage(window, "Closing", Color::white, {10, 10});
    holdUntil(closing, [&] {
        DeactivateAndDestroy(closing);
        RunFrame();
    });

    const Tween completed = Sequence(pad).AppendInterval(1);
    holdUntil(completed, [&] { Settle(); });

    const Tween killed = Sequence(pad).AppendInterval(1);
    holdUntil(killed, [&] { killed.Kill(); });

    // The interval is far longer than the test runs, so it is the unloading of the scene that has
    // to lift the lock.
    const Tween abandoned = Sequence(pad).AppendInterval(60);
    holdUntil(abandoned, [&] {
        engine().scenes().Unload(engine().scenes().newest());
        RunFrames(2);
    });
}

TEST_F(UserInput, AWaitingTweenCanTakeTheLockWhenItsTurnComes) {
    const Tween second = Sequence(pad).AppendInterval(1);
    InteractionState::RegisterWhenStarted(second);
    // The registered tween runs from second 1 to second 2 of the outer sequence. The checks at
    // 0.5, 1.5 and 2.5 seconds fall in the middle of each part, away from its edges.
    Sequence(pad).AppendInterval(1).Append(second).AppendInterval(1);
    RunFor(0.5);
    for (const bool isLocked : {false, true, false}) {
        EXPECT_EQ(InteractionState::isInteractionForbidden(), isLocked);
        RunFor(1);
    }
}

TEST_F(UserInput, ASwipeGoesTheWayOfItsLongerSide) {
    auto* swipes = pad->node().AddComponent<ObservableSwipeTrigger>();
    Record(swipes->OnSwipeUpAsObservable(), "up ");
    Record(swipes->OnSwipeDownAsObservable(), "down ");
    Record(swipes->OnSwipeLeftAsObservable(), "left ");
    Record(swipes->OnSwipeRightAsObservable(), "right ");
    // The second movement is equally long both ways and counts as horizontal, hence "right".
    for (const Vec2 movement : {Vec2(30, 40), Vec2(30, 30), Vec2(-40, 30), Vec2(0, -40)}) {
        Drag(CenterOf(pad), CenterOf(pad) + movement, /*frameCount=*/1);
    }
    EXPECT_EQ(record, "up right left down ");
}

TEST_F(UserInput, APressIsEitherLongOrReleasedEarly) {
    auto* presses = pad->node().AddComponent<ObservableLongPointerDownTrigger>();
    Record(presses->OnLongPointerDownAsObservable(), "long ");
    Record(presses->OnEarlyPointerReleaseAsObservable(), "early ");
    // The time that makes a press long lies between these two.
    for (const double seconds : {0.5, 0.8}) {
        PressAt(CenterOf(pad));
        RunFor(seconds);
        Release();
        // Waiting on after the release shows that a press let go early does not turn into a long
        // one later.
        RunFor(1);
    }
    EXPECT_EQ(record, "early long ");
}

} // namespace
