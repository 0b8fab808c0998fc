#pragma once

#include "Platform/Text/ShapedText.h"
#include "Platform/Text/TextStyle.h"

namespace Platform {

/// Where a text's glyphs, pictures and underlines lie in a box whose bottom-left corner is the origin.
///
/// Lines break between words only: a word that is wider than the box overflows it. A paragraph ends in a word alone
/// only where the word before it does not fit beside it.
struct TextLayout {
    struct Glyph {
        const Face* face = nullptr;
        unsigned id = 0;
        bool embolden = false;
        Vec2 pen;

        /// The em; narrower than high when the text has been narrowed.
        Vec2 size;
        std::optional<Color> color;
    };

    struct Picture {
        const Sprite* sprite = nullptr;
        Rect rect;
    };

    struct Underline {
        Rect rect;
        std::optional<Color> color;
    };

    static TextLayout Arrange(const ShapedText& text, const TextStyle& style, Vec2 boxSize);

    /// The size of the lines at the style's largest size, wrapped at that width if the style wraps.
    static Vec2 Measure(const ShapedText& text, const TextStyle& style, float wrapWidth);

    std::vector<Glyph> glyphs;
    std::vector<Picture> pictures;
    std::vector<Underline> underlines;

    /// The x of each character's start, and of the last one's end.
    std::vector<float> caretPositions;

    /// Around the lines; an empty text has one line without width.
    Rect bounds;
    int lineCount = 0;

    /// The size in use, which auto-size may have chosen.
    float fontSize = 0;
};

} // namespace Platform
