/*
 * Plays tweens and sequences on a stage with controlled time and checks the order of their
 * callbacks, the values they write and how they end. Callbacks note their names in one list, and
 * most movement goes to the x of a single node, so a test can compare both after running frames.
 * Linear easing in the movement helper makes the values in between easy to work out.
 */
#include "Platform/Tweens/Tweens.h"
#include "Support/Device/Stage.h"

#include <gmock/gmock.h>

using namespace Platform;
using testing::ElementsAre;

namespace {

struct Tweening : testing::Test, Stage {
    Tween::Callback Note(const std::string& what) {
        return [this, what] { notes.push_back(what); };
    }

    Tween MoveTo(float end, float duration) { return Tweens::MoveAnchoredX(node, end, duration).SetEase(Ease::Linear); }

    /// Items added out of order, overlapping and nested.
    Tween Story() {
        // On the outer timeline the first move runs from 0 to 0.04, "tie" falls at 0.04 and the
        // inner sequence runs from there to 0.06. "early" is added last but belongs at 0.02, in
        // the middle of the first move.
        const Tween inner =
            Sequence(root).Append(MoveTo(30, 0.02f)).OnStart(Note("inner")).OnComplete(Note("inner done"));
        return Sequence(root)
            .Append(MoveTo(10, 0.04f).OnComplete(Note("moved")))
            .AppendCallback(Note("tie"))
            .Append(inner)
            .InsertCallback(0.02f, Note("early"))
            .OnStart(Note("start"))
            .OnComplete(Note("complete"))
            .OnKill(Note("kill"));
    }

    Node& node = AddNode(root, {10, 10});
    float& x = node.anchoredPosition.x;
    std::vector<std::string> notes;
};

TEST_F(Tweening, CallbacksKeepTheirOrderInShortFramesInALongOneAndOnCompletion) {
    const auto expectWholeStory = [&] {
        EXPECT_THAT(std::exchange(notes, {}),
                    ElementsAre("start", "early", "moved", "tie", "inner", "inner done", "complete", "kill"));
        // Putting x back to 0 gives the next story the same start; 30 is where the inner move
        // ends.
        EXPECT_EQ(std::exchange(x, 0), 30);
    };
    Story();
    Settle();
    expectWholeStory();

    Story();
    RunFrame(0.001);
    // One frame longer than the whole 0.06 second story, yet below the tenth of a second at which
    // frames are capped.
    RunFrame(0.09);
    expectWholeStory();

    Story().Complete();
    expectWholeStory();
}

TEST_F(Tweening, TheStartValueIsReadAtTheTweensTurnButAFromValueIsWrittenAtOnce) {
    // Relative to the current y of 0, the tween starts at 50 and comes back to 0.
    const Tween fromTheSide = Tweens::MoveAnchoredY(node, 50, 1).Relative().From();
    const Sequence sequence = Sequence(root).AppendInterval(1).Append(MoveTo(200, 1)).Join(fromTheSide);
    EXPECT_EQ(sequence.duration(), 2);
    EXPECT_EQ(node.anchoredPosition.y, 50);

    RunFor(0.5);
    // Set before the move's turn at 1 second, so it starts from 100 and is halfway to 200 at 1.5.
    // By then out-quad has covered three quarters of the way from 50 to 0, which leaves 12.5.
    x = 100;
    RunFor(1);
    EXPECT_NEAR(x, 150, 0.1) << "the sequence's own ease is linear";
    EXPECT_NEAR(node.anchoredPosition.y, 12.5, 0.1) << "a tween's is out-quad";
}

TEST_F(Tweening, ASequenceGoesOnWhenATargetDiesOrItsTweensAreKilled) {
    Node& doomed = AddNode(root, {});
    Sequence(root)
        .Append(Tweens::Scale(doomed, 2.f, 1).OnComplete(Note("never")).OnKill(Note("never")))
        .Join(MoveTo(100, 1).OnKill(Note("killed")))
        .AppendCallback(Note("end"));
    RunFor(0.5);
    doomed.Destroy();
    Tweens::KillAllOf(node);
    Settle();

    EXPECT_THAT(notes, ElementsAre("killed", "end"));
    // The move was killed halfway to 100 and stays there, while the sequence still runs on to its
    // last callback.
    EXPECT_NEAR(x, 50, 0.1);
}

TEST_F(Tweening, WhatATweenHoldsIsReleasedHoweverItEnds) {
    DisposeBag owner;
    const auto holding = [&](const std::string& what) {
        const Tween tween = Sequence(owner).AppendInterval(1).OnKill(Note(what + " kill"));
        tween.lifetime().Add(Note(what));
        return tween;
    };
    holding("completed").Complete();
    holding("killed").Kill();
    holding("orphaned");
    owner.Dispose();
    // Completing and killing release what the lifetime holds before the kill callback runs.
    // Disposing of the owner releases it without calling that callback at all.
    EXPECT_THAT(notes, ElementsAre("completed", "completed kill", "killed", "killed kill", "orphaned"));
}

TEST_F(Tweening, CallbacksMayCreateKillAndCompleteTweens) {
    const Sequence killsItself(root);
    killsItself.AppendCallback([=] { killsItself.Kill(); }).AppendCallback(Note("never"));
    const Sequence completesItself(root);
    // Completing from inside a callback skips the 9 second interval and must still report
    // completion only once.
    completesItself.AppendCallback([=] { completesItself.Complete(); }).AppendInterval(9).OnComplete(Note("once"));
    Sequence(root).OnComplete([&] { MoveTo(60, 1).OnStart(Note("same frame")); });

    RunFrame();
    EXPECT_THAT(notes, ElementsAre("once", "same frame"));
    EXPECT_EQ(x, 0) << "no time has passed for the new tween";
}

TEST_F(Tweening, TheNewestTweenWinsAndAStalledFrameCountsForATenthOfASecond) {
    MoveTo(-100, 1);
    MoveTo(100, 1);
    RunFrame(0);
    RunFrame(5);
    // The 5 second frame counts as 0.1, a tenth of the way to 100. The older tween would have
    // given -10.
    EXPECT_NEAR(x, 10, 0.01);
}

TEST_F(Tweening, LoopsRestartsAndSwingsComeBackToTheirStart) {
    const Tween loop = MoveTo(100, 1).LoopBackAndForth();
    RunFor(1.75);
    // Out to 100 in the first second, then three quarters of the way back.
    EXPECT_NEAR(x, 25, 0.1);
    loop.Kill();

    // Kept after completion so that Restart below can play it a second time.
    const Tween shake = Sequence(root).Append(Tweens::ShakeRotation(node, 8, 0.5f, 12)).KeepAfterCompletion();
    for (int round = 0; round < 2; ++round) {
        std::vector<float> angles;
        // The comma records the angle on each check before asking whether the shake has ended.
        RunUntil([&] { return angles.push_back(node.rotation), !shake.isPlaying(); });
        EXPECT_NEAR(std::ranges::max(angles), 8, 0.1);
        EXPECT_LT(std::ranges::min(angles), -6);
        EXPECT_EQ(node.rotation, 0);
        shake.Restart();
    }
}

} // namespace
