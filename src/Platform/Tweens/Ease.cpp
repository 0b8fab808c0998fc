/*
 * Turns linear progress into an eased fraction, pinned to exactly 0 and 1 at the ends; ease-out
 * curves work from what remains.
 */
#include "Platform/Tweens/Ease.h"

#include <cmath>
#include <numbers>

namespace Platform {

float Evaluate(Ease ease, float progress, float overshoot) {
    if (progress <= 0 || progress >= 1) {
        return progress <= 0 ? 0.f : 1.f;
    }
    const float t = progress;
    const float rest = 1 - progress;
    switch (ease) {
    case Ease::Linear:
        break;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - rest * rest;
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - rest * rest * rest;
    case Ease::InOutCubic:
        return t < 0.5f ? 4 * t * t * t : 1 - 4 * rest * rest * rest;
    case Ease::InOutSine:
        return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
    // Nears only 1 - 1/1024, so the early return above supplies the final 1.
    case Ease::OutExpo:
        return 1 - std::exp2(-10 * t);
    case Ease::InBack:
        // Negative while t < overshoot / (overshoot + 1): with overshoot 1, t = 0.25 gives
        // -0.03125.
        return t * t * ((overshoot + 1) * t - overshoot);
    case Ease::OutBack:
        // InBack turned round, so it passes 1 before settling: 0.75 gives 1.03125 there.
        return 1 - Evaluate(Ease::InBack, rest, overshoot);
    }
    return t;
}

} // namespace Platform
