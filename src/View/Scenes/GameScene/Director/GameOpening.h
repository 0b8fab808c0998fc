#pragma once

#include "Platform/Core/DisposeBag.h"

class GameFlow;

/// The first sight of a game, new or resumed. Input is locked until the board has come in.
class GameOpening {
public:
    explicit GameOpening(GameFlow& flow) : flow_(flow) {}

    /// Fills the board and the HUD, and puts them out of view.
    void Prepare();
    void Play();

private:
    void PresentFirstPlayer() const;
    void StartPlay() const;

    GameFlow& flow_;
    Platform::DisposeBag outOfView_;
};
