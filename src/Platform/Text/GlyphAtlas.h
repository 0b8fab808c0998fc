#pragma once

#include "Platform/Text/Face.h"

#include <map>
#include <utility>

namespace Platform {

/// The bitmaps of the glyphs drawn lately, cached by pixel size in one square picture. When it is full it starts
/// afresh. One atlas holds coverage, another the few glyphs that are pictures in colour.
class GlyphAtlas {
public:
    /// Bytes a pixel: one for coverage, four for colour.
    explicit GlyphAtlas(int channels = 1, int side = 2048) : channels_(channels), side_(side) {}

    struct Entry {
        /// Around the pen, in ems. It has no area for a blank glyph.
        Rect bounds;

        /// As a quad's source.
        Rect source;
    };

    /// `haloInEms` asks for the rim that a label draws behind the glyph instead of the glyph itself.
    Entry Find(const Face& face, unsigned glyph, float pixelsPerEm, bool embolden, float haloInEms = 0);

    int generation() const { return generation_; }
    int channels() const { return channels_; }
    int side() const { return side_; }

    /// Top row first, for as many rows as are in use.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    int rowCount() const { return static_cast<int>(pixels_.size() / rowSize()); }

    /// The first row written since the last call; the number of rows in use when none was.
    int TakeFirstChangedRow();

private:
    using Key = std::tuple<const Face*, unsigned, int, bool, int>;

    std::size_t rowSize() const { return static_cast<std::size_t>(side_) * static_cast<std::size_t>(channels_); }
    Entry Insert(const Face::Bitmap& bitmap, float pixelsPerEm);
    void MakeRoomFor(PixelSize size);

    int channels_;
    int side_;

    std::map<Key, Entry> entries_;
    std::vector<std::uint8_t> pixels_;
    int shelfTop_ = 0;
    int shelfEnd_ = 0;
    int firstChangedRow_ = 0;
    int generation_ = 0;
};

} // namespace Platform
