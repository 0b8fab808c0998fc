/*
 * Swaps the board for the preview of an opponent and back again. In both directions the leaving
 * side starts first and the arriving side is inserted at a fixed fraction of that exit, so the two
 * overlap. The preview's close button is animated apart from its other elements.
 */
#include "View/Scenes/GameScene/Director/Transitions/OpponentPreviewTransitionAnimators.h"

#include "View/Scenes/GameScene/Controllers/SoundCue.h"
#include "View/Scenes/GameScene/Director/Transitions/BoardMotions.h"
#include "View/Scenes/GameScene/Director/Transitions/SpringMotions.h"
#include "View/Scenes/GameScene/PlayerPreview/OpponentPreviewScreen.h"
#include "View/Scenes/UIControls/ActionButton.h"

void PushOpponentPreviewTransitionAnimator::AnimateTransition(const TransitionContext& context) {
    auto* preview = static_cast<OpponentPreviewScreen*>(context.toScreen);
    preview->xButton->SetActive(false);
    // Completing the exit at once puts the elements in their hidden state, from which ShowElements
    // can bring them in later.
    preview->HideElements().Complete();

    // Kept in a variable because its length also sets the start of the entrance: with an exit of
    // 0.6 s and a hand-over point of 0.5, the preview would start at 0.3 s.
    const Tween boardExit = BoardMotions::Hide();
    context.CompleteAfter(Sequence(context)
                              .AppendCallback(SoundCue(BundleAssets::Sound::whooshInLowAndFast))
                              .Append(boardExit)
                              .Insert(BoardMotions::handOverPoint * boardExit.duration(), preview->ShowElements())
                              .Append(SpringMotions::PopOut(preview->xButton, 0.4f)));
}

void PopOpponentPreviewTransitionAnimator::AnimateTransition(const TransitionContext& context) {
    auto* preview = static_cast<OpponentPreviewScreen*>(context.fromScreen);

    // The sound callback takes no time, so the inserted moment, counted from the start of the
    // sequence, is also a moment of this exit.
    const Tween previewExit = preview->HideElements();
    context.CompleteAfter(Sequence(context)
                              .AppendCallback(SoundCue(BundleAssets::Sound::whooshOutLowAndFast))
                              .Append(previewExit)
                              .Join(SpringMotions::SinkIn(preview->xButton, 0.4f))
                              .Insert(BoardMotions::handOverPoint * previewExit.duration(), BoardMotions::Show()));
}
