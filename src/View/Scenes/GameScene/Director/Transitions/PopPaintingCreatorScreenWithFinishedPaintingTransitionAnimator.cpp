/*
 * Plays the exit from the creator after a painting is finished, as a chain of steps that run one
 * after another. The stage is cleared and the painting presented, its ribbons are collected, then
 * the painting itself, and at last the board returns and the director ends the turn interaction.
 * The transition completes with that last step, so the creator's views stay in use through the
 * whole chain.
 */
#include "View/Scenes/GameScene/Director/Transitions/PopPaintingCreatorScreenWithFinishedPaintingTransitionAnimator.h"

#include "Controllers/AppState.h"
#include "View/Scenes/GameScene/Controllers/PaintingAnimator.h"
#include "View/Scenes/GameScene/Controllers/SoundCue.h"
#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/Director/Transitions/BoardMotions.h"
#include "View/Scenes/GameScene/Director/Transitions/SpringMotions.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Gameplay/GameplayScreen.h"
#include "View/Scenes/GameScene/Gameplay/Painting/Creator/PaintingCreatorScreen.h"
#include "View/Scenes/GameScene/Gameplay/Painting/PaintingBuilderView.h"
#include "View/Scenes/GameScene/Hud/HudScreen.h"

namespace {

Sequence ClearStage(PaintingCreatorScreen& creator) {
    const Sequence sequence(creator.view);
    sequence.Append(creator.SinkInPaintingElements())
        .Join(creator.SinkInInventoryElements())
        .Join(creator.paintingBuilderView->SinkInActionButton())
        .Join(SpringMotions::SinkIn(creator.backButton, 0.4f));
    // Mobile and larger layouts show the scoring information in different views, so each sinks
    // only its own.
    if (creator.isMobile()) {
        return sequence.Join(creator.SinkInScoringRulesView()).Join(creator.SinkInSilverRibbonScoringView());
    }
    return sequence.Join(creator.SinkInScoringCards());
}

/// The painting takes the middle of the screen, and the chips and ribbon counters come in to receive it.
Sequence PresentPainting(PaintingCreatorScreen& creator) {
    GameplayScreen* board = GameScreens::gameplayScreen();
    // The painting starts to move when 70 percent of the clearing is done. A clearing of 0.4 s,
    // for example, starts it at 0.28 s, and as the move takes 1 s it arrives at 1.28 s. The
    // players are appended and so come in after that.
    const Tween clearing = ClearStage(creator);
    return Sequence(creator.view)
        .AppendCallback(SoundCue(BundleAssets::Sound::Game::createPainting))
        .Append(clearing)
        .Insert(0.7f * clearing.duration(), creator.MovePainting({-50, creator.isMobile() ? 0.f : 50.f}, 1))
        .Append(GameScreens::hudScreen()->ShowPlayers())
        .Join(creator.isMobile() ? board->MoveInventoryToShowOnlyRibbons(0.4f) : board->ShowInventory());
}

// The player chips are left out, as PresentPainting has already brought them in.
Sequence BringBackBoard() {
    GameplayScreen* board = GameScreens::gameplayScreen();
    return Sequence(board->view)
        .AppendInterval(0.5f)
        .Append(BoardMotions::Show({.playerChips = false}))
        .Join(SpringMotions::PopOut(board->paintingPreview, 0.3f));
}

} // namespace

void PopPaintingCreatorScreenWithFinishedPaintingTransitionAnimator::AnimateTransition(
    const TransitionContext& context) {
    auto& creator = static_cast<PaintingCreatorScreen&>(*context.fromScreen);
    creator.StopPulsingRibbons();
    // The lambdas below run after this method has returned, so they capture the Ref by value and
    // not a reference to a local.
    const Ref painting = creator.paintingBuilderView->paintingPreviewView;

    const TweenChain chain(context);
    chain.Enqueue(PresentPainting(creator));
    // The two collecting steps are created only when their turn comes. Created now, they would be
    // set up before PresentPainting has moved the painting. The player is looked up at that time
    // too, and must be set by then.
    chain.EnqueueWithDeferredCreation([painting] { return PaintingAnimator::CollectRibbons(&*painting, 0.5f); });
    chain.EnqueueWithDeferredCreation([painting] {
        return PaintingAnimator::CollectPainting(&*painting, AppState::Gameplay::presentedPlayerId.value(), 1.2f);
    });

    // Built now and not deferred, because the context needs the tween itself to know when the
    // transition is over. The turn interaction ends in its final callback, when the board is back
    // in place.
    const Tween lastStep = BringBackBoard().AppendCallback([] { GameSceneDirector::active->EndTurnInteraction(); });
    context.CompleteAfter(lastStep);
    chain.Enqueue(lastStep);
}
