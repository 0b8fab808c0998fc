/*
 * Turns rectangles and glyphs in a node's own space into quads in world space, appended to the
 * caller's list. The drawing methods all go through Add, which leaves out what cannot be seen and
 * fills in place, colour and clip. They then adjust the quad just added, and must allow for there
 * being none.
 */
#include "Platform/Scene/Painter.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

Quad::PackedColor Pack(Color color) {
    // The colour is multiplied by its alpha: red 1, green 0.5 and alpha 0.5 pack to 128, 64, 0,
    // 128.
    const float alpha = std::clamp(color.a, 0.f, 1.f) * 255;
    const auto channel = [alpha](float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * alpha));
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

} // namespace

float Painter::pixelsPerUnit() const {
    // The longer axis decides, so an unevenly scaled glyph has enough pixels in both directions.
    return std::max(setting_.toWorld.xAxis.length(), setting_.toWorld.yAxis.length()) * setting_.pixelRatio;
}

bool Painter::MayShow(const Rect& rect, float margin) const {
    const Rect grown{rect.origin - Vec2::Uniform(margin), rect.size + Vec2::Uniform(2 * margin)};
    // A turned rectangle is judged by its upright bounds, so it may pass although only an empty
    // corner of them is in view.
    return grown.hasArea() && setting_.toWorld.BoundsOf(grown).Intersection(setting_.visibleArea).hasArea();
}

void Painter::DrawPicture(const Rect& rect, const Sprite* sprite, const Rect& source, Color color) {
    if (Quad* quad = Add(rect, source, color); quad && sprite) {
        quad->fill = Quad::Fill::Picture;
        quad->sprite = sprite;
    }
}

void Painter::DrawGradient(const Rect& rect, const Sprite* sprite, const std::array<Color, 4>& corners) {
    const std::size_t countBefore = quads_.size();
    DrawPicture(rect, sprite);
    // Without this check, a gradient that was left out would recolour the quad before it, or reach
    // into an empty list.
    if (quads_.size() > countBefore) {
        std::ranges::transform(corners, quads_.back().colors.begin(),
                               [this](Color corner) { return Pack(corner * setting_.color); });
    }
}

void Painter::DrawGlyph(const Rect& rect, float slant, const Rect& source, Color color, bool isColor) {
    if (Quad* quad = Add(rect, source, color)) {
        quad->fill = isColor ? Quad::Fill::ColorGlyph : Quad::Fill::Glyph;
        // Tilts the side edges along the node's x axis: slant 0.2 at height 10 moves the top by 2
        // units.
        quad->up += setting_.toWorld.xAxis * (slant * rect.size.y);
    }
}

Quad* Painter::Add(const Rect& rect, const Rect& source, Color color) {
    const Affine& toWorld = setting_.toWorld;
    if (!MayShow(rect)) {
        return nullptr;
    }
    const auto packed = Pack(color * setting_.color);
    quads_.push_back({.origin = toWorld.Apply(rect.origin),
                      .across = toWorld.xAxis * rect.size.x,
                      .up = toWorld.yAxis * rect.size.y,
                      .source = source,
                      .colors = {packed, packed, packed, packed},
                      .clip = setting_.clip});
    // Valid until the next quad is added, which may move the list's memory.
    return &quads_.back();
}

} // namespace Platform
