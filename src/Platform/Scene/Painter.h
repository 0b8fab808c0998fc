#pragma once

#include "Platform/Scene/DrawList.h"

namespace Platform {

/// What a graphic draws with, in its node's own space. Colours multiply the graphic's.
class Painter {
public:
    static constexpr Rect wholePicture{{0, 0}, {1, 1}};

    struct Setting {
        Affine toWorld;
        Color color;
        int clip = Placement::noMask;

        /// Quads outside it are left out.
        Rect visibleArea;

        /// Window pixels to a screen pixel.
        float pixelRatio = 1;
    };

    Painter(std::vector<Quad>& quads, const Setting& setting) : quads_(quads), setting_(setting) {}

    /// Window pixels to a unit, for choosing a glyph's bitmap.
    float pixelsPerUnit() const;

    /// False when nothing within `margin` of the rectangle can be seen.
    bool MayShow(const Rect& rect, float margin = 0) const;

    /// Leaves only the alpha of the graphic's colour, for a graphic that passes full colours.
    void IgnoreHue() { setting_.color = Color::white.WithAlpha(setting_.color.a); }

    /// Without a sprite, a solid rectangle.
    void DrawPicture(const Rect& rect, const Sprite* sprite, const Rect& source = wholePicture,
                     Color color = Color::white);
    void DrawGradient(const Rect& rect, const Sprite* sprite, const std::array<Color, 4>& corners);

    /// `slant` shifts the top edge to the right by that share of the height. A colour glyph comes from the colour
    /// atlas.
    void DrawGlyph(const Rect& rect, float slant, const Rect& source, Color color, bool isColor = false);

private:
    Quad* Add(const Rect& rect, const Rect& source, Color color);

    std::vector<Quad>& quads_;
    Setting setting_;
};

} // namespace Platform
