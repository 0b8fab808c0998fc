/*
 * Passes the painting to the screen, then plays the screen's animation and closes the screen
 * through the director.
 */
#include "View/Scenes/GameScene/OpponentCreatePaintingAnimation/OpponentCreatePaintingAnimationPresenter.h"

#include "View/Scenes/GameScene/Director/GameSceneDirector.h"
#include "View/Scenes/GameScene/OpponentCreatePaintingAnimation/OpponentCreatePaintingAnimationScreen.h"

void OpponentCreatePaintingAnimationPresenter::BindToScreen(OpponentCreatePaintingAnimationScreen* screen) {
    screen_ = screen;
    screen->presenter = this;
}

void OpponentCreatePaintingAnimationPresenter::SetUp(const PaintingData& paintingData, const PlayerId& playerId) {
    screen_->SetUp(paintingData, playerId);
}

Tween OpponentCreatePaintingAnimationPresenter::CompletePaintingAnimation() {
    // The callback is appended, so the screen closes only after the whole animation. It captures
    // this, so the presenter must live until then.
    return Sequence(screen_).Append(screen_->CompletePaintingAnimation()).AppendCallback([this] {
        director_.CloseOpponentCreatePaintingAnimationScreen();
    });
}
