#pragma once

#include "Platform/Text/Face.h"
#include "Platform/Text/Markup.h"

namespace Platform {

class Font;

/// A text turned into glyphs and break opportunities: all of its layout that does not depend on size or box.
struct ShapedText {
    enum class Break : std::uint8_t { Forbidden, Allowed, Required };

    struct Character : StyledCharacter {
        const Face* face = nullptr;
        bool embolden = false;

        /// The font's correction, and less for a small capital.
        float sizeFactor = 1;

        /// In ems, with the glyphs' offsets measured from the character's start.
        float advance = 0;
        std::vector<Face::ShapedGlyph> glyphs;
        Break breakAfter = Break::Forbidden;

        bool isBlank() const { return value <= U' ' || value == U'\u3000'; }
    };

    /// Without any font the text is empty.
    static ShapedText Shape(std::string_view text, const TextStyle& style);

    const Font* font = nullptr;
    std::vector<Character> characters;

    /// What ends a cut line, when the style cuts what overflows.
    std::optional<Character> ellipsis;
};

} // namespace Platform
