#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Platform {

class Face;
class SystemFaces;

/// A font resource: a face, the faces that supply what it lacks, and the measures of its lines.
class Font {
public:
    struct Family {
        const Face* regular = nullptr;

        /// Null when bold is made by thickening the regular face.
        const Face* bold = nullptr;

        /// Evens out faces that draw large or small for their em.
        float sizeCorrection = 1;
    };

    /// Whether one of its own faces has it: what it is drawn in without the system's.
    bool HasGlyph(char32_t character) const;

    /// The first of its own families that has the character, else the system's that has it, else its first.
    const Family& FamilyFor(char32_t character) const;

    /// A family of the system's faces that has every one of the characters, or null.
    const Family* SystemFamilyFor(std::u32string_view characters) const;

    /// Never empty.
    std::vector<Family> families;

    /// For a text that is nothing but a number or the sign of a sum: the figures and signs of a script are hard to read
    /// on a small counter.
    std::optional<Family> numerals = std::nullopt;

    /// Above and below the baseline, in ems. Fallback faces share them, so that no script makes its lines taller.
    float ascent = 0;
    float descent = 0;

    /// What supplies the characters that none of its families has; none leaves them as boxes.
    SystemFaces* systemFaces = nullptr;

private:
    const Family* OwnFamilyFor(char32_t character) const;
};

} // namespace Platform
