#pragma once

#include "View/UIKit.h"

/// The strong overshoot with which the parts of the game scene's screens come and go.
namespace SpringMotions {

inline constexpr float overshoot = 4;

inline Sequence PopOut(AnyNode node, float duration) {
    return TweenLibrary::PopOut(node, duration, overshoot);
}

inline Sequence SinkIn(AnyNode node, float duration) {
    return TweenLibrary::SinkIn(node, duration, overshoot);
}

} // namespace SpringMotions
