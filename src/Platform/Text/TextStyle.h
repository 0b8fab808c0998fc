#pragma once

namespace Platform {

class Font;
struct SpriteAtlas;

/// Left, centre or right, by the top, the middle of the lines, or the middle of the glyphs' own bounds.
enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, MidlineLeft, Midline, MidlineRight };

/// Flags; combine them with `|`.
enum class FontStyles { Normal = 0, Bold = 1, Italic = 2, UpperCase = 4, SmallCaps = 8 };

constexpr FontStyles operator|(FontStyles first, FontStyles second) {
    return static_cast<FontStyles>(static_cast<int>(first) | static_cast<int>(second));
}

constexpr bool HasStyle(FontStyles styles, FontStyles flag) {
    return (static_cast<int>(styles) & static_cast<int>(flag)) != 0;
}

/// What becomes of a line that is wider than the box: drawn beyond it, or cut and ended with an ellipsis.
enum class TextOverflow { Draw, Ellipsis };

/// Everything but the text itself that decides where a label's glyphs go.
struct TextStyle {
    /// Null is the font named in "Fonts/Defaults".
    const Font* font = nullptr;

    /// The em, in UI units.
    float fontSize = 36;

    /// 700 and above is bold.
    int fontWeight = 400;
    FontStyles fontStyle = FontStyles::Normal;

    /// In hundredths of an em.
    float characterSpacing = 0;
    float lineSpacing = 0;

    TextAlignment alignment = TextAlignment::TopLeft;
    bool wraps = true;

    /// Applies after auto-size has done what it can.
    TextOverflow overflow = TextOverflow::Draw;

    /// Off draws tags as they are written.
    bool richText = true;

    /// Takes the largest size from `fontSizeMin` to `fontSizeMax` that fits, in place of `fontSize`. The maximum wins
    /// over a larger minimum.
    bool autoSize = false;
    float fontSizeMin = 18;
    float fontSizeMax = 72;

    /// By how many percent auto-size may narrow the glyphs before it shrinks them.
    float maxNarrowingPercent = 0;

    /// Null is the atlas named in "Fonts/Defaults".
    const SpriteAtlas* spriteAtlas = nullptr;

    bool operator==(const TextStyle&) const = default;
};

} // namespace Platform
