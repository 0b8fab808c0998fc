/*
 * Animates the end of the game in three steps: the board gives way to the winner preview, the
 * preview to the score sheets, and the score sheets leave. Each animator first takes its screens
 * from the context, switches off what must not be seen yet, builds one sequence and passes it to
 * the context, which completes the transition when the sequence ends. The switching off happens
 * while the sequence is being built, so it takes effect before the first tween plays.
 */
#include "View/Scenes/GameScene/Director/Transitions/GameEndTransitionAnimators.h"

#include "View/Scenes/GameScene/Controllers/SoundCue.h"
#include "View/Scenes/GameScene/Director/Transitions/BoardMotions.h"
#include "View/Scenes/GameScene/Director/Transitions/SpringMotions.h"
#include "View/Scenes/GameScene/GameEnd/FinalScoringScreen.h"
#include "View/Scenes/GameScene/GameEnd/WinnerPreviewScreen.h"
#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Hud/HudPresenter.h"
#include "View/Scenes/GameScene/Hud/HudScreen.h"
#include "View/Scenes/UIControls/ActionButton.h"
#include "View/Scenes/UIUtils/UIControlsAnimator.h"

namespace {

void HideEach(const auto& views) {
    for (Component* view : views) {
        view->SetActive(false);
    }
}

/// The players pop out on the left while their sheets fly in from the right.
Sequence BringInScores(const FinalScoringScreen& screen) {
    // All flights and the button's fade share this length. The sheets' content is inserted at 0.2
    // s and so lands at 0.7 s, a little after its background, which lands at 0.5 s.
    constexpr float flightDuration = 0.5f;
    std::vector<Tween> players;
    for (UIElement* player : screen.playerContainers) {
        players.push_back(UIControlsAnimator::ButtonPopOut(player, 0.3f));
    }
    // The distance is a full window width, so each node starts that far to the right of its place,
    // whatever the window's size.
    const auto flyIn = [distance = screen.window->width()](AnyNode node) {
        return TweenLibrary::FlyInXFromRight(node, distance, flightDuration, /*overshoot=*/false);
    };
    return Sequence(screen.view)
        .Append(SequenceBuilder::StackTweens(screen.view, players, /*spacing=*/0.2f))
        .Join(Tweens::Fade(screen.toMainMenuButton->varnelGroup, 0, flightDuration).From())
        .Join(flyIn(screen.sheetsBackgroundImage))
        .Insert(0.2f, flyIn(screen.contentContainer));
}

} // namespace

void PushWinnerPreviewTransitionAnimator::AnimateTransition(const TransitionContext& context) {
    auto& screen = static_cast<WinnerPreviewScreen&>(*context.toScreen);
    HideEach(GameScreens::hudScreen()->playerInfoViews);
    HideEach(screen.playerInfoCards);
    screen.winnerText->SetActive(false);
    screen.continueButton->SetActive(false);

    // The music fades over two seconds while the board leaves, and the menu music starts only in
    // the last callback, after the continue button has popped out. The HUD buttons go once the
    // board has left.
    const Tween players = screen.PopOutPlayers();
    context.CompleteAfter(
        Sequence(context)
            .AppendCallback([] { AudioController::FadeOutMusic(2); })
            .Append(BoardMotions::Hide({.playerChips = false}))
            .AppendCallback([] { GameScreens::hudScreen()->presenter->SetHudButtonsVisible(false, true); })
            .Append(players)
            .InsertCallback(players.duration() / 2, SoundCue(BundleAssets::Sound::Game::end))
            .Append(screen.PopOutWinnerText())
            .AppendInterval(1)
            .Append(screen.PopOutContinueButton())
            .AppendCallback([] { AudioController::PlayMainMenuMusic(); }));
}

void WinnerToFinalScoringTransitionAnimator::AnimateTransition(const TransitionContext& context) {
    // The delegate picks this animator by the arriving screen alone, so this cast checks the
    // leaving one: it throws std::bad_cast if that is not a winner preview.
    auto& winners = dynamic_cast<WinnerPreviewScreen&>(*context.fromScreen);
    auto& scores = static_cast<FinalScoringScreen&>(*context.toScreen);
    // These parts would otherwise stand in full view while the winners are still sinking away and
    // fading.
    HideEach(scores.playerContainers);
    scores.scoreOverviewText->SetActive(false);

    context.CompleteAfter(Sequence(context)
                              .AppendCallback(SoundCue(BundleAssets::Sound::whooshOutLowAndFast))
                              .Append(winners.SinkInPlayers())
                              .Append(Tweens::Fade(winners.view->varnelGroup, 0, 0.4f))
                              .AppendInterval(0.5f)
                              .Append(scores.PopOutScoreOverviewText())
                              .Append(BringInScores(scores)));
}

void PopFinalScoringTransitionAnimator::AnimateTransition(const TransitionContext& context) {
    constexpr float duration = 0.3f;
    const auto& screen = static_cast<FinalScoringScreen&>(*context.fromScreen);
    const Vec2 windowSize = screen.window->size();

    // Everything after the first Append is joined to it, so all parts leave at the same time and
    // the whole exit lasts 0.3 s. The distances follow the window: at 800 by 600, the text rises
    // 150 and the sheets and players move 400.
    const Sequence sequence(context);
    sequence.Append(TweenLibrary::FlyOutYToTop(screen.scoreOverviewText, windowSize.y / 4, duration))
        .Join(TweenLibrary::FlyOutXToRight(screen.sheetsBackgroundImage, windowSize.x / 2, duration))
        .Join(TweenLibrary::FlyOutXToRight(screen.contentContainer, windowSize.x / 2, duration))
        .Join(SpringMotions::SinkIn(screen.toMainMenuButton, duration));
    for (UIElement* player : screen.playerContainers) {
        sequence.Join(TweenLibrary::FlyOutXToLeft(player, windowSize.x / 2, duration));
    }
    context.CompleteAfter(sequence);
}
