#pragma once

#include "Platform/Scene/Placement.h"

#include <array>

namespace Platform {

struct Sprite;

/// One parallelogram of a frame, in screen pixels.
struct Quad {
    enum class Fill : std::uint8_t { Solid, Picture, Glyph, ColorGlyph };

    /// Premultiplied red, green, blue and alpha.
    using PackedColor = std::array<std::uint8_t, 4>;

    /// The bottom-left corner, and the edges that leave it.
    Vec2 origin;
    Vec2 across;
    Vec2 up;

    /// The part of the picture or glyph atlas that is shown, from (0, 0) at its bottom left to (1, 1).
    Rect source;

    /// Counter-clockwise from the origin.
    std::array<PackedColor, 4> colors{};
    const Sprite* sprite = nullptr;
    int clip = Placement::noMask;
    Fill fill = Fill::Solid;

    bool operator==(const Quad&) const = default;
};

/// A mask as the renderer applies it.
struct Clip {
    int parent = Placement::noMask;

    /// Within the parent's bounds.
    Rect bounds;

    /// The exact shape; empty when the bounds are that.
    std::vector<Quad> shape;

    bool operator==(const Clip&) const = default;
};

/// All that a frame shows. Two equal lists look the same, which is how an unchanged frame goes undrawn.
struct DrawList {
    std::vector<Quad> quads;
    std::vector<Clip> clips;

    /// Changes when a glyph atlas has started afresh.
    int glyphGeneration = 0;

    bool operator==(const DrawList&) const = default;
};

} // namespace Platform
