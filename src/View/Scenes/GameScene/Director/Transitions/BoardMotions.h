#pragma once

#include "View/UIKit.h"

/// The board and the top bar, moving as one to make way for another screen.
namespace BoardMotions {

/// The share of one screen's exit after which the next begins to enter.
inline constexpr float handOverPoint = 0.9f;

/// The parts that a transition may leave alone, to move them in its own way.
struct Parts {
    bool painting = true;
    bool playerChips = true;
};

Sequence Hide(Parts parts = {});
Sequence Show(Parts parts = {});

} // namespace BoardMotions
