/*
 * Plays tween chains, group fades, stacked sequences and view moves on a simulated clock and
 * checks what they leave behind. Step writes a letter to the shared record when it begins, so the
 * text of the record shows which chain items started and in what order. A test sets up its tweens
 * first, moves time on with RunFor, RunFrames or Settle, and reads the state after that.
 */
#include "Support/App/TestScene.h"

#include <gtest/gtest.h>

namespace {

class Animations : public testing::Test, public TestScene {
protected:
    Tween Step(std::string name, float duration) {
        // The callback stands before the interval, so the letter marks the start of the step and
        // not its end.
        return Sequence(window).AppendCallback([this, name] { record += name; }).AppendInterval(duration);
    }

    std::string record;
    // Members are initialized in this order: group and chain below both read view, so it must be
    // declared before them.
    UIView* view = UIObject::Create<UIView>(window, "View", {100, 100});
    Group* group = view->varnelGroup;
    TweenChain chain{view};
};

TEST_F(Animations, AChainPlaysInOrderAndBuildsADeferredItemInItsTurn) {
    chain.Enqueue(Step("A", 0.5f));
    chain.EnqueueWithDeferredCreation([this] {
        record += "+";
        return Step("B", 0.5f);
    });
    // An empty callback must not stop the chain, or C behind it would never be written.
    chain.EnqueueCallback(nullptr);
    chain.EnqueueCallback([this] { record += "C"; });

    // The looks fall at 0.4, 0.8 and 1.2 s, while A lasts until 0.5 and B until 1.0. The "+" is
    // missing at 0.4, so enqueueing did not run the factory.
    for (const char* expected : {"A", "A+B", "A+BC"}) {
        RunFor(0.4);
        EXPECT_EQ(record, expected);
    }
    EXPECT_TRUE(chain.isIdle());
}

TEST_F(Animations, AChainGoesOnPastItemsThatAreKilledLoseTheirNodeOrThrow) {
    auto* doomed = UIObject::Create(window);
    const Tween killed = Step("A", 1);
    chain.Enqueue(killed);
    chain.Enqueue(Tweens::Scale(doomed, 2, 1));
    chain.EnqueueWithDeferredCreation([]() -> Tween { throw std::runtime_error("no tween"); });
    chain.Enqueue(Step("B", 0.1f));
    ExpectError("no tween");

    // Long enough for A to write its letter, but well short of its 1 s.
    RunFor(0.1);
    killed.Kill();
    DeactivateAndDestroy(doomed);
    Settle();
    EXPECT_EQ(record, "AB");
}

TEST_F(Animations, AChainOutlivesItsHandleButNotItsOwner) {
    {
        const TweenChain local(view);
        for (const char* name : {"A", "B", "C"}) {
            local.Enqueue(Step(name, 0.5f));
        }
    }
    // B begins at 0.5 s and C is due at 1.0 s, so the owner goes while C is still waiting.
    RunFor(0.7);
    DeactivateAndDestroy(view);
    RunFrame();
    // This chain has the same destroyed owner, so D is not played either.
    chain.Enqueue(Step("D", 0.1f));
    Settle();
    EXPECT_EQ(record, "AB");
}

TEST_F(Animations, AGroupIsMutedFromTheStartAndUnmutedOnlyAtTheEnd) {
    FadeAndUpdateInteractable(group, 0, false, 0.2f);
    RunFor(0.1);
    // On the way out the group stops being interactable at once, yet it goes on taking hits until
    // the fade ends.
    EXPECT_TRUE(group->takesHits && !group->interactable);
    Settle();
    EXPECT_FALSE(group->takesHits);

    FadeAndUpdateInteractable(group, 1, true, 0.2f);
    RunFor(0.1);
    // On the way in it takes hits at once but becomes interactable only at the end.
    EXPECT_TRUE(group->takesHits && !group->interactable);
    Settle();
    EXPECT_TRUE(group->interactable);
}

TEST_F(Animations, AnOlderGroupFadeCannotUndoANewerOne) {
    // With 0 frames the two fades start together; with 6 the older one is already under way.
    for (const int framesBetween : {0, 6}) {
        FadeAndUpdateInteractable(group, 1, true, 0.3f);
        RunFrames(framesBetween);
        // Complete ends the newer fade at once, and Settle then gives the older one time to write
        // its own end values, which must not happen.
        FadeAndUpdateInteractable(group, 0.5f, false, 0.3f).Complete();
        Settle();
        EXPECT_FALSE(group->interactable);
        EXPECT_EQ(group->alpha, 0.5f);
    }
}

TEST_F(Animations, TwoGroupFadesInOneSequenceBothPlay) {
    const Tween fadeOut = FadeAndUpdateInteractable(group, 0, false, 0.2f);
    // Both fades are built before either plays. They run from 0 to 0.2 s and from 0.4 to 0.6 s, so
    // at 0.3 s the alpha rests at 0.
    Sequence(view).Append(fadeOut).AppendInterval(0.2f).Append(FadeAndUpdateInteractable(group, 1, true, 0.2f));
    RunFor(0.3);
    EXPECT_EQ(group->alpha, 0);
    Settle();
    EXPECT_EQ(group->alpha, 1);
}

TEST_F(Animations, StackedPopOutsEachAppearInTheirTurn) {
    auto* second = UIObject::Create(window);
    second->SetActive(false);
    const Tween stack = SequenceBuilder::StackTweens(
        window, {TweenLibrary::PopOut(view, 0.3f), TweenLibrary::PopOut(second, 0.3f)}, 0.2f);
    // The second pop-out starts 0.2 s after the first and lasts 0.3 s, which makes 0.5 s.
    EXPECT_FLOAT_EQ(stack.duration(), 0.5f);
    RunFor(0.1);
    EXPECT_FALSE(second->isActive());
    Settle();
    EXPECT_TRUE(second->isActive());
}

TEST_F(Animations, CollectingFliesToTheTargetsPlaceAndHeight) {
    auto* target = UIObject::Create(window, "Target", {50, 50});
    AnchorTo(target, ReferencePoint::TopLeft);
    // The whole flight lasts 0.3 s longer than the duration passed in.
    EXPECT_FLOAT_EQ(ViewAnimator::Collect(view, target, 0.5f).duration(), 0.8f);
    Settle();
    EXPECT_EQ(view->node().worldBounds(), target->node().worldBounds());
}

TEST_F(Animations, ACrossMoveEndsWithOnlyTheDestinationShowing) {
    auto* to = UIObject::Create<UIView>(window, "To", {100, 100});
    AnchorTo(to, ReferencePoint::Right);
    auto* fromClone = Pool::Take<UIView>();
    auto* toClone = Pool::Take<UIView>();
    ViewAnimator::CrossMove(view, to, fromClone, toClone, window, 0.4f, true, true);
    RunFor(0.2);
    // Halfway through, the clones stand in for both real views, which are hidden.
    EXPECT_EQ(All<UIView>(), (std::vector{toClone, fromClone}));
    EXPECT_EQ(CenterOf(fromClone), CenterOf(toClone));
    Settle();
    EXPECT_EQ(All<UIView>(), std::vector{to});
    EXPECT_EQ(CenterOf(toClone), CenterOf(to));
}

} // namespace
