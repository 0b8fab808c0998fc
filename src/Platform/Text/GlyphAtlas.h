#pragma once

#include "Platform/Text/Face.h"

#include <map>
#include <utility>

namespace Platform {

/// The bitmaps of the glyphs drawn lately, cached by pixel size in one square picture. When it is full it starts
/// afresh.
class GlyphAtlas {
public:
    static constexpr int side = 2048;

    struct Entry {
        /// Around the pen, in ems. It has no area for a blank glyph.
        Rect bounds;

        /// As a quad's source.
        Rect source;
    };

    /// `haloInEms` asks for the rim that a label draws behind the glyph instead of the glyph itself.
    Entry Find(const Face& face, unsigned glyph, float pixelsPerEm, bool embolden, float haloInEms = 0);

    int generation() const { return generation_; }

    /// One byte a pixel, top row first, for as many rows as are in use.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    /// The first row written since the last call; the number of rows in use when none was.
    int TakeFirstChangedRow();

private:
    using Key = std::tuple<const Face*, unsigned, int, bool, int>;

    Entry Insert(const Face::Bitmap& bitmap, float pixelsPerEm);
    void MakeRoomFor(PixelSize size);

    std::map<Key, Entry> entries_;
    std::vector<std::uint8_t> pixels_;
    int shelfTop_ = 0;
    int shelfEnd_ = 0;
    int firstChangedRow_ = 0;
    int generation_ = 0;
};

} // namespace Platform
