#pragma once

namespace Platform {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutSine,
    OutExpo,
    InBack,
    OutBack,
};

inline constexpr float defaultOvershoot = 1.70158f;

/// Exactly 0 at 0 and exactly 1 at 1. Only the back eases use `overshoot`.
float Evaluate(Ease ease, float progress, float overshoot = defaultOvershoot);

} // namespace Platform
