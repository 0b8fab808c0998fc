/*
 * Chooses the family that draws a character: the font's own in their order, then the system's, and
 * at last the first of its own, so that FamilyFor has something to return for every character.
 */
#include "Platform/Text/Font.h"

#include "Platform/Text/Face.h"
#include "Platform/Text/SystemFaces.h"

#include <algorithm>

namespace Platform {

bool Font::HasGlyph(char32_t character) const {
    return OwnFamilyFor(character) != nullptr;
}

const Font::Family& Font::FamilyFor(char32_t character) const {
    if (const Family* own = OwnFamilyFor(character)) {
        return *own;
    }
    const Family* system = SystemFamilyFor({&character, 1});
    return system ? *system : families.front();
}

const Font::Family* Font::SystemFamilyFor(std::u32string_view characters) const {
    return systemFaces ? systemFaces->FamilyFor(characters) : nullptr;
}

const Font::Family* Font::OwnFamilyFor(char32_t character) const {
    const auto found = std::ranges::find_if(
        families, [character](const Family& family) { return family.regular->HasGlyph(character); });
    // Points into the list of families, so it holds only until that list changes.
    return found != families.end() ? &*found : nullptr;
}

} // namespace Platform
