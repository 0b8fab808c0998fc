#pragma once

#include "Platform/Text/Face.h"
#include "Platform/Text/Font.h"
#include "Platform/Text/Markup.h"

namespace Platform {

/// A text turned into glyphs and break opportunities: all of its layout that does not depend on size or box. The
/// characters stay in the order they are written; each run of one direction and script is shaped on its own, and a
/// line puts them in the order they are read when it is laid out.
struct ShapedText {
    enum class Break : std::uint8_t { Forbidden, Allowed, Required };

    struct Character : StyledCharacter {
        const Face* face = nullptr;
        const Font::Family* family = nullptr;
        bool embolden = false;

        /// How deep it lies in runs of the other direction: odd levels read from the right. The paragraph's own is
        /// what its ellipsis, and the blanks that end one of its lines, take.
        std::uint8_t bidiLevel = 0;
        std::uint8_t paragraphLevel = 0;

        /// Shaped in that script; a sign that all scripts share takes its neighbours'. 0 for none.
        std::uint32_t script = 0;

        /// The font's correction, and less for a small capital.
        float sizeFactor = 1;

        /// In ems, with the glyphs' offsets measured from the character's start.
        float advance = 0;
        std::vector<Face::ShapedGlyph> glyphs;
        Break breakAfter = Break::Forbidden;

        bool isBlank() const { return value <= U' ' || value == U'\u3000'; }
        bool isRightToLeft() const { return bidiLevel % 2 == 1; }
    };

    /// Without any font the text is empty.
    static ShapedText Shape(std::string_view text, const TextStyle& style);

    const Font* font = nullptr;
    std::vector<Character> characters;

    /// What ends a cut line, when the style cuts what overflows.
    std::optional<Character> ellipsis;
};

} // namespace Platform
