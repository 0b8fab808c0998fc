#pragma once

#include "Platform/Core/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

/// How a run of text reads, for shaping.
struct ScriptRun {
    bool isRightToLeft = false;

    /// The script's four-letter tag, such as 'Arab' packed big-endian; 0 leaves it to be guessed from the text.
    std::uint32_t script = 0;
};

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

    /// Null when the file is no font. A collection holds several faces, of which `index` is taken.
    static std::unique_ptr<Face> Open(const std::string& file, int index = 0);
    ~Face();

    bool HasGlyph(char32_t character) const;

    /// Whether its glyphs are pictures in colour, which no text colour tints.
    bool isColor() const;

    /// The glyphs in the order they are drawn, from the left: a right-to-left run comes out with its last character
    /// first.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, ScriptRun run = {}) const;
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
