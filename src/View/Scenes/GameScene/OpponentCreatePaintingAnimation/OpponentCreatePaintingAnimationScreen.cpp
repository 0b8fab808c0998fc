/*
 * Shows the cards side by side, fuses them into the painting and sends it to the player's chip.
 * AssembleView prepares the painting unseen, SetUp fills it and adds the cards, and
 * CompletePaintingAnimation needs both to have run.
 */
#include "View/Scenes/GameScene/OpponentCreatePaintingAnimation/OpponentCreatePaintingAnimationScreen.h"

#include "View/Scenes/GameScene/GameScreens.h"
#include "View/Scenes/GameScene/Gameplay/ArtCard/ArtCardView.h"
#include "View/Scenes/GameScene/Hud/PlayerInfoView.h"

void OpponentCreatePaintingAnimationScreen::AssembleView() {
    backgroundImage_ = UIObject::CreateImage(view, "Background", ThemeColor::Popup::inGameBackgroundOverlay);
    AnchorToStretchInParent(backgroundImage_);

    // The painting takes 55% of the view's height, unless that makes it wider than 26.4% of the
    // view's width.
    const float width = std::min(PaintingPreviewView::SizeForHeight(0.55f * view->height()).x, 0.264f * view->width());
    paintingPreviewView = UIObject::Create<PaintingPreviewView>(view, {}, PaintingPreviewView::SizeForWidth(width));
    paintingPreviewView->SetButtonEnabled(false);
    paintingPreviewView->varnelGroup->alpha = 0;
}

void OpponentCreatePaintingAnimationScreen::SetUp(const PaintingData& paintingData, const PlayerId& playerId) {
    playerId_ = playerId;
    paintingPreviewView->SetUp(paintingData, PaintingPreviewView::BadgesPosition::Right, true);

    const float step = (paintingPreviewView->width() + ArtCardView::sizeInMarket.x) / 2 + 70;
    for (std::size_t layer = 0; layer < artCardViews_.size(); ++layer) {
        auto* card = UIObject::Create<ArtCardView>(view, {}, ArtCardView::sizeInMarket);
        card->SetUp(paintingData.paintingState.artCards[layer]);
        card->SetIsInteractable(false);
        // Layers 0, 1 and 2 land at -step, 0 and step. The cast comes before the subtraction, as
        // an unsigned 0 - 1 would wrap round.
        card->node().anchoredPosition.x = step * (static_cast<float>(layer) - 1);
        card->node().SetScale(1.5f);
        artCardViews_[layer] = card;
    }
}

Tween OpponentCreatePaintingAnimationScreen::CompletePaintingAnimation() {
    constexpr float duration = 0.5f;
    constexpr float fuseTime = 0.8f;
    constexpr float revealTime = 1;
    constexpr float flightTime = 2.5f;

    const Sequence sequence(view);
    sequence.InsertCallback(fuseTime, [] { AudioController::PlayEffect(BundleAssets::Sound::Game::fuseArtCards); });
    for (auto* card : artCardViews_) {
        // The cards meet at the painting between 0.8 and 1.3 seconds, scaled to its height, and
        // fade out from 1 to 1.5 while the painting fades in.
        sequence.Insert(fuseTime, Tweens::MoveLocal(card, paintingPreviewView->node().localPosition(), duration))
            .Join(Tweens::Scale(card, paintingPreviewView->height() / card->height(), duration))
            .Insert(revealTime, Tweens::Fade(card->varnelGroup, 0, duration));
    }

    // Read once, as the sequence is built, so the flight does not follow a chip that moves later.
    // World coordinates are used because the chip has a different parent.
    const Vec2 chipPosition = GameScreens::PlayerInfoViewForPlayer(playerId_)->node().worldPosition();
    return sequence.Insert(revealTime, Tweens::Fade(paintingPreviewView->varnelGroup, 1, duration))
        .Insert(flightTime, Tweens::MoveWorld(paintingPreviewView, chipPosition, duration))
        .Join(Tweens::Scale(paintingPreviewView, 0.f, duration))
        .Join(Tweens::Fade(backgroundImage_, 0, duration))
        .InsertCallback(flightTime + 0.9f * duration,
                        [] { AudioController::PlayEffect(BundleAssets::Sound::Game::attachToSlot); });
}
