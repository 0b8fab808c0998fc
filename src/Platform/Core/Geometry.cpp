/*
 * Does the rectangle and transform arithmetic that is too long for the header, working on corners
 * for rectangles and on axis vectors for transforms.
 */
#include "Platform/Core/Geometry.h"

#include <algorithm>
#include <numbers>

namespace Platform {

Rect Rect::Intersection(const Rect& other) const {
    // Spans 0 to 2 and 5 to 6 give low 5 and high 2, hence size -3.
    return Between({std::max(origin.x, other.origin.x), std::max(origin.y, other.origin.y)},
                   {std::min(max().x, other.max().x), std::min(max().y, other.max().y)});
}

Rect Rect::Union(const Rect& other) const {
    return Between({std::min(origin.x, other.origin.x), std::min(origin.y, other.origin.y)},
                   {std::max(max().x, other.max().x), std::max(max().y, other.max().y)});
}

Affine Affine::From(Vec2 translation, float degrees, Vec2 scale) {
    if (degrees == 0) {
        return {{scale.x, 0}, {0, scale.y}, translation};
    }
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, translation};
}

std::optional<Affine> Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    // The determinant is an area scale, so a uniform scale of one millionth or less is about where
    // this begins to refuse.
    if (std::abs(determinant) < 1e-12f) {
        return std::nullopt;
    }
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
    // `ApplyToVector` ignores the origin, which is still zero here.
    inverse.origin = -inverse.ApplyToVector(origin);
    return inverse;
}

Rect Affine::BoundsOf(Rect rect) const {
    const Vec2 across = xAxis * rect.size.x;
    const Vec2 up = yAxis * rect.size.y;
    // A 2 by 1 rectangle turned by 90 degrees has across (0, 2) and up (-1, 0), hence size (1, 2).
    const Vec2 size(std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y));
    return {Apply(rect.center()) - size * 0.5f, size};
}

} // namespace Platform
