#pragma once

#include "Platform/Core/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

/// One font file: it shapes text and rasterises glyphs. Lengths are in ems unless they are said to be pixels.
class Face {
public:
    struct ShapedGlyph {
        unsigned id = 0;

        /// The index of the character that it belongs to.
        std::size_t character = 0;
        float advance = 0;
        Vec2 offset;
    };

    struct Bitmap {
        PixelSize size;

        /// The bottom-left corner from the pen, in pixels.
        Vec2 origin;

        /// Top row first: a coverage byte a pixel, or for a colour glyph premultiplied red, green, blue and alpha.
        std::vector<std::uint8_t> pixels;
        bool isColor = false;
    };

    /// Null when the file is no font.
    static std::unique_ptr<Face> Open(const std::string& file);
    ~Face();

    bool HasGlyph(char32_t character) const;

    /// Whether its glyphs are pictures in colour, which no text colour tints.
    bool isColor() const;

    std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
    Rect GlyphBounds(unsigned glyph) const;

    /// With a halo, the glyph grown by that much on every side: what shows behind it. A colour glyph has no halo.
    Bitmap Rasterise(unsigned glyph, float pixelsPerEm, bool embolden, float haloInEms = 0) const;

private:
    struct Handles;

    Face();

    bool IsMark(const ShapedGlyph& glyph) const;
    void StackMarks(std::vector<ShapedGlyph>& glyphs) const;

    std::unique_ptr<Handles> handles_;
};

} // namespace Platform
