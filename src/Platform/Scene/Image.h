#pragma once

#include "Platform/Scene/Graphic.h"

namespace Platform {

struct Sprite;

enum class ImageType { Stretched, Sliced, KeepAspect };

/// A picture, or without one a solid rectangle.
class Image : public Graphic {
public:
    /// Multiplies the colour: `first` at the left or top, `second` at the right or bottom.
    struct Gradient {
        Color first;
        Color second;
        bool isVertical = false;
    };

    void Paint(Painter& painter, const Rect& rect) const override;

    const Sprite* sprite = nullptr;
    ImageType type = ImageType::Stretched;

    /// A slice border is this many picture pixels to the unit.
    float pixelsPerUnitMultiplier = 1;
    std::optional<Gradient> gradient;

private:
    void PaintSliced(Painter& painter, const Rect& rect) const;
};

} // namespace Platform
