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

    struct Edges {
        float left = 0;
        float right = 0;
    };

    /// Where the caret stands before each character, in the order the text is written, and after the last: at the
    /// character's left for one that reads from the left, at its right for one that reads from the right.
    std::vector<float> caretPositions;

    /// Each character's sides, in the order the text is written. Those cut away stand where their ellipsis does.
    std::vector<Edges> characterEdges;

    /// Around the lines; an empty text has one line without width.
    Rect bounds;
    int lineCount = 0;

    /// The size in use, which auto-size may have chosen.
    float fontSize = 0;
};

} // namespace Platform
