/*
 * Links the director with the screen that plays the animation; BindToScreen comes first, since the
 * other two methods use screen_ unchecked.
 */
#pragma once

#include "Platform/Tweens/Tween.h"
#include "View/UICalculators/PaintingData.h"

class GameSceneDirector;
class OpponentCreatePaintingAnimationScreen;

/// Plays an opponent's finished painting, and has the screen closed afterwards.
class OpponentCreatePaintingAnimationPresenter {
public:
    explicit OpponentCreatePaintingAnimationPresenter(GameSceneDirector& gameSceneDirector)
        : director_(gameSceneDirector) {}

    void BindToScreen(OpponentCreatePaintingAnimationScreen* screen);
    void SetUp(const PaintingData& paintingData, const PlayerId& playerId);
    // Closing the screen is the last step of the returned tween.
    Platform::Tween CompletePaintingAnimation();

private:
    GameSceneDirector& director_;
    OpponentCreatePaintingAnimationScreen* screen_ = nullptr;
};
