/*
 * Opens and closes the painting creator so that the small painting on the board and the large one
 * in the creator look like a single object. There are two views, and just one of them is active at
 * a time: the one that takes over is laid over the other and flies to its own place. The rest of
 * the board and of the creator leave and arrive around this flight, overlapping at the hand-over
 * point. Both views are switched while the sequence is being built, not when it plays.
 */
#include "View/Scenes/GameScene/Director/Transitions/PaintingCreatorTransitionAnimators.h"

#include "View/Scenes/GameScene/Controllers/PooledCopies.h"
#include "View/Scenes/GameScene/Controllers/SoundCue.h"
#include "View/Scenes/GameScene/Director/Transitions/BoardMotions.h"
#include "View/Scenes/GameScene/Director/Transitions/SpringMotions.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Gameplay/GameplayScreen.h"
#include "View/Scenes/GameScene/Gameplay/Painting/Creator/PaintingCreatorScreen.h"
#include "View/Scenes/GameScene/Gameplay/Painting/PaintingBuilderView.h"
#include "View/Scenes/GameScene/Gameplay/Painting/PaintingPreviewView.h"
#include "View/Scenes/UIControls/ActionButton.h"

namespace {

/// Lays the painting over the other at once, and lets it fly back to its own place.
Sequence FlyInFrom(PaintingPreviewView* painting, const PaintingPreviewView* other) {
    constexpr float duration = 0.5f;
    // Position, rotation and scale run together and end where the painting stands when this is
    // called, so it must already be in its final place by then.
    return Sequence(painting)
        .Append(Tweens::MoveWorld(painting, other->node().worldPosition(), duration).From())
        .Join(Tweens::Rotate(painting, other->node().rotation, duration).From())
        .Join(Tweens::Scale(painting, ScaleToMatch(painting, other, painting->node().parent()), duration).From());
}

/// The painting arrives, and then what hangs on it and under it.
Sequence BringInPainting(const PaintingCreatorScreen& creator) {
    PaintingPreviewView* paintingOnBoard = GameScreens::gameplayScreen()->paintingPreview;
    PaintingPreviewView* painting = creator.paintingBuilderView->paintingPreviewView;
    ActionButton* finishButton = creator.paintingBuilderView->finishPaintingButton;

    // Only the creator's painting is to be seen from here on. FlyInFrom still reads the place of
    // the inactive one below, so it may be switched off but not moved.
    paintingOnBoard->SetActive(false);
    finishButton->SetActive(false);
    // Completed at once, so the ribbons are hidden during the flight and can pop out after it.
    painting->AnimateRibbons(/*shouldPopOut=*/false).Complete();

    const Sequence sequence(creator.view);
    sequence.Append(FlyInFrom(painting, paintingOnBoard))
        .Append(painting->AnimateRibbons(/*shouldPopOut=*/true))
        .Join(SpringMotions::PopOut(finishButton, 0.3f));
    // The screen decides beforehand whether the explanation is needed. An inactive one stays
    // hidden, and an active one is hidden now and pops out after the ribbons and the button.
    if (Label* explanation = creator.finishPaintingExplanationText; explanation->isActive()) {
        explanation->SetActive(false);
        sequence.Append(SpringMotions::PopOut(explanation, 0.3f));
    }
    return sequence;
}

// The way back has no exit for the large painting: it vanishes in the same moment in which the
// small one appears on top of it. Its place is still read after its parent has been switched off.
Sequence ReturnPaintingToBoard(const PaintingCreatorScreen& creator) {
    PaintingPreviewView* paintingOnBoard = GameScreens::gameplayScreen()->paintingPreview;
    paintingOnBoard->SetActive(true);
    creator.paintingBuilderView->SetActive(false);
    creator.finishPaintingExplanationText->SetActive(false);
    return FlyInFrom(paintingOnBoard, creator.paintingBuilderView->paintingPreviewView);
}

} // namespace

void PushPaintingCreatorScreenTransitionAnimator::AnimateTransition(const TransitionContext& context) {
    auto& creator = static_cast<PaintingCreatorScreen&>(*context.toScreen);
    creator.backButton->SetActive(false);
    creator.HideElements().Complete();

    // The painting is left out of the board's exit because BringInPainting takes care of it.
    // Otherwise two animations would handle the same view.
    const Tween boardExit = BoardMotions::Hide({.painting = false});
    // The painting sets off together with the board's exit, and the creator's elements follow at
    // the hand-over point. The back button is appended, so it waits until all of these have ended.
    context.CompleteAfter(Sequence(context)
                              .AppendCallback(SoundCue(BundleAssets::Sound::whooshInLowAndFast))
                              .Append(boardExit)
                              .Join(BringInPainting(creator))
                              .Insert(BoardMotions::handOverPoint * boardExit.duration(), creator.ShowElements())
                              .Append(SpringMotions::PopOut(creator.backButton, 0.4f)));
}

void PopPaintingCreatorScreenTransitionAnimator::AnimateTransition(const TransitionContext& context) {
    auto& creator = static_cast<PaintingCreatorScreen&>(*context.fromScreen);
    creator.StopPulsingRibbons();

    const Tween creatorExit = creator.HideElements();
    context.CompleteAfter(
        Sequence(context)
            .AppendCallback(SoundCue(BundleAssets::Sound::whooshOutLowAndFast))
            .Append(creatorExit)
            .Join(SpringMotions::SinkIn(creator.backButton, 0.4f))
            .Join(ReturnPaintingToBoard(creator))
            .Insert(BoardMotions::handOverPoint * creatorExit.duration(), BoardMotions::Show({.painting = false})));
}
