#include "Platform/Text/Font.h"

#include "Platform/Text/Face.h"

namespace Platform {

bool Font::HasGlyph(char32_t character) const {
    return FamilyFor(character).regular->HasGlyph(character);
}

const Font::Family& Font::FamilyFor(char32_t character) const {
    for (const auto& family : families) {
        if (family.regular->HasGlyph(character)) {
            return family;
        }
    }
    return families.front();
}

} // namespace Platform
