/*
 * Paints an image in one of four ways: a gradient comes before everything else, then a sliced or
 * aspect-keeping sprite, and the rest is one picture over the whole rectangle. Without a sprite
 * the type has no effect.
 */
#include "Platform/Scene/Image.h"

#include "Platform/Core/Resources.h"
#include "Platform/Scene/Painter.h"

#include <algorithm>

namespace Platform {
namespace {

Rect FitAspect(const Rect& rect, Vec2 pictureSize, Vec2 pivot) {
    // The smaller ratio makes the whole picture fit, and the pivot shares out the space left over.
    // A 200 by 100 picture in a 100 by 100 rectangle becomes 100 by 50, and a pivot of 0.5 puts 25
    // below it.
    const Vec2 size = pictureSize * std::min(rect.size.x / pictureSize.x, rect.size.y / pictureSize.y);
    return {rect.origin + (rect.size - size) * pivot, size};
}

/// The four edges of three slices along one axis. The borders shrink in proportion when they do not fit.
std::array<float, 4> SliceEdges(float start, float length, float leading, float trailing) {
    // Borders of 30 and 20 on a length of 40 shrink by 0.8 to 24 and 16, so the middle slice is
    // empty. The divisor is above 0 here, because the sum exceeds a length that is not negative.
    const float shrink = leading + trailing > length && length >= 0 ? length / (leading + trailing) : 1;
    return {start, start + leading * shrink, start + length - trailing * shrink, start + length};
}

} // namespace

void Image::Paint(Painter& painter, const Rect& rect) const {
    if (gradient) {
        const auto& [first, second, isVertical] = *gradient;
        painter.DrawGradient(rect, sprite,
                             isVertical ? std::array{second, second, first, first}
                                        : std::array{first, second, second, first});
    } else if (sprite && type == ImageType::Sliced) {
        PaintSliced(painter, rect);
    } else if (sprite && type == ImageType::KeepAspect) {
        painter.DrawPicture(FitAspect(rect, sprite->size, node().pivot), sprite);
    } else {
        painter.DrawPicture(rect, sprite);
    }
}

void Image::PaintSliced(Painter& painter, const Rect& rect) const {
    const auto& [left, right, top, bottom] = sprite->border;
    const float unitsPerPixel = 1 / pixelsPerUnitMultiplier;
    // The multiplier scales the borders on screen but not in the sprite: with 2, a border of 20 in
    // a 100 wide sprite covers 10 units, yet still takes 0.2 of the picture.
    const auto x = SliceEdges(rect.origin.x, rect.size.x, left * unitsPerPixel, right * unitsPerPixel);
    // The bottom border leads, because y grows upwards from the rectangle's origin.
    const auto y = SliceEdges(rect.origin.y, rect.size.y, bottom * unitsPerPixel, top * unitsPerPixel);
    const auto u = SliceEdges(0, 1, left / sprite->size.x, right / sprite->size.x);
    const auto v = SliceEdges(0, 1, bottom / sprite->size.y, top / sprite->size.y);

    // Four edges on each axis bound three slices, so each cell pairs an edge with the next one, in
    // the rectangle and in the picture alike.
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            painter.DrawPicture(Rect::Between({x[column], y[row]}, {x[column + 1], y[row + 1]}), sprite,
                                Rect::Between({u[column], v[row]}, {u[column + 1], v[row + 1]}));
        }
    }
}

} // namespace Platform
