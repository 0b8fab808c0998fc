#pragma once

#include <cmath>
#include <concepts>
#include <optional>

namespace Platform {

/// A point, offset or size. x runs right and y runs up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;

    /// Takes any numbers, so that braces may mix counts and lengths.
    template <std::convertible_to<float> X, std::convertible_to<float> Y>
    constexpr Vec2(X xValue, Y yValue) : x(static_cast<float>(xValue)), y(static_cast<float>(yValue)) {}

    static constexpr Vec2 Uniform(float value) { return {value, value}; }

    /// Axis 0 is x and axis 1 is y.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }

    float length() const { return std::hypot(x, y); }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator*(float factor, Vec2 vector) {
    return vector * factor;
}

/// A size in whole pixels.
struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr Vec2 ToVec2() const { return Vec2(width, height); }
    constexpr bool operator==(const PixelSize&) const = default;
};

/// An axis-aligned rectangle whose origin is its bottom-left corner.
struct Rect {
    Vec2 origin;
    Vec2 size;

    static constexpr Rect Between(Vec2 low, Vec2 high) { return {low, high - low}; }

    constexpr Vec2 max() const { return origin + size; }
    constexpr Vec2 center() const { return origin + size * 0.5f; }

    constexpr bool Contains(Vec2 point) const {
        return point.x >= origin.x && point.y >= origin.y && point.x <= max().x && point.y <= max().y;
    }

    /// Has no positive size when the two do not overlap.
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;
    constexpr bool hasArea() const { return size.x > 0 && size.y > 0; }

    constexpr bool operator==(const Rect&) const = default;
};

/// Carries points from one space into another.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then rotates counter-clockwise, then translates.
    static Affine From(Vec2 translation, float degrees, Vec2 scale);

    constexpr Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }

    /// Applies `inner` first.
    constexpr Affine operator*(const Affine& inner) const {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }

    /// None when a scale of zero has collapsed the space.
    std::optional<Affine> Inverse() const;

    /// The smallest axis-aligned rectangle around the transformed one.
    Rect BoundsOf(Rect rect) const;
};

/// Unclamped, so that overshooting eases overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float progress) {
    return from + (to - from) * progress;
}

} // namespace Platform
