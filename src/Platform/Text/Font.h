#pragma once

#include <optional>
#include <vector>

namespace Platform {

class Face;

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

    bool HasGlyph(char32_t character) const;

    /// The first family that has the character, or else the first of all.
    const Family& FamilyFor(char32_t character) const;

    /// Never empty.
    std::vector<Family> families;

    /// For a text that is nothing but a number: the figures of a script are hard to read on a small counter.
    std::optional<Family> numerals = std::nullopt;

    /// Above and below the baseline, in ems. Fallback faces share them, so that no script makes its lines taller.
    float ascent = 0;
    float descent = 0;
};

} // namespace Platform
