#include "Platform/Text/SystemFaces.h"

#include "Platform/Text/Face.h"
#include "Platform/Text/Graphemes.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <string_view>

namespace Platform {
namespace {

template <class T, auto destroy>
using Handle = std::unique_ptr<T, decltype([](T* handle) { destroy(handle); })>;

/// FreeType and the shaper read these; other formats, such as bitmaps of old X fonts, shape nothing.
bool IsOfAReadableFormat(FcPattern* font) {
    FcChar8* format = nullptr;
    if (FcPatternGetString(font, FC_FONTFORMAT, 0, &format) != FcResultMatch) {
        return false;
    }
    const std::string_view name(reinterpret_cast<const char*>(format));
    return name == "TrueType" || name == "CFF";
}

bool HasAll(FcPattern* font, std::u32string_view characters) {
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch) {
        return false;
    }
    return std::ranges::all_of(characters, [charset](char32_t character) {
        return !Graphemes::IsDrawn(character) || FcCharSetHasChar(charset, character);
    });
}

bool IsBold(FcPattern* font) {
    int weight = 0;
    return FcPatternGetInteger(font, FC_WEIGHT, 0, &weight) == FcResultMatch && weight >= FC_WEIGHT_BOLD;
}

std::string FamilyOf(FcPattern* font) {
    FcChar8* family = nullptr;
    return FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch ? reinterpret_cast<const char*>(family)
                                                                            : "";
}

} // namespace

/// The installed faces, read once, each weight's in the order that the system prefers them for a sans-serif text. Of
/// those that have some characters, the first is the one that the system would choose for them: that they have them
/// all outweighs everything else that a search weighs, and the rest is weighed alike.
struct SystemFaces::Config {
    Config() : fonts(FcInitLoadConfigAndFonts()) {}
    ~Config() { FcConfigDestroy(fonts); }
    Config(const Config&) = delete;
    Config& operator=(const Config&) = delete;

    FcFontSet* Sorted(bool isBold) {
        auto& sorted = isBold ? bold : regular;
        if (!sorted && fonts) {
            const Handle<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
            FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
            FcPatternAddInteger(pattern.get(), FC_WEIGHT, isBold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
            FcConfigSubstitute(fonts, pattern.get(), FcMatchPattern);
            FcDefaultSubstitute(pattern.get());
            FcResult result = FcResultNoMatch;
            sorted.reset(FcFontSort(fonts, pattern.get(), /*trim=*/FcFalse, nullptr, &result));
        }
        return sorted.get();
    }

    FcConfig* fonts;
    Handle<FcFontSet, FcFontSetDestroy> regular;
    Handle<FcFontSet, FcFontSetDestroy> bold;
};

SystemFaces::SystemFaces() = default;

SystemFaces::~SystemFaces() = default;

const Font::Family* SystemFaces::FamilyFor(std::u32string_view characters) {
    auto entry = families_.find(characters);
    if (entry == families_.end()) {
        entry = families_.emplace(characters, FindFamily(characters)).first;
    }
    return entry->second ? &*entry->second : nullptr;
}

/// A family found before is taken again when it has the characters, so that the letters of a word, which may join,
/// come from one face; and the system is asked less often.
std::optional<Font::Family> SystemFaces::FindFamily(std::u32string_view characters) {
    if (std::ranges::none_of(characters, Graphemes::IsDrawn)) {
        return std::nullopt;
    }
    const auto hasAll = [characters](const Font::Family& family) {
        return std::ranges::all_of(characters, [&family](char32_t character) {
            return !Graphemes::IsDrawn(character) || family.regular->HasGlyph(character);
        });
    };
    if (const auto known = std::ranges::find_if(distinctFamilies_, hasAll); known != distinctFamilies_.end()) {
        return *known;
    }
    const auto regular = Find(characters);
    const Face* regularFace = regular ? Open(*regular) : nullptr;
    if (!regularFace) {
        return std::nullopt;
    }
    const auto bold = Find(characters, &regular->family);
    return distinctFamilies_.emplace_back(Font::Family{regularFace, bold ? Open(*bold) : nullptr});
}

/// The first installed face that has all the characters, in the order that the system prefers them. A bold one must be
/// truly bold, and of the regular one's family.
std::optional<SystemFaces::Location> SystemFaces::Find(std::u32string_view characters, const std::string* boldOf) {
    if (!config_) {
        config_ = std::make_unique<Config>();
    }
    const bool isBold = boldOf != nullptr;
    const FcFontSet* sorted = config_->Sorted(isBold);
    if (!sorted) {
        return std::nullopt;
    }
    for (int rank = 0; rank < sorted->nfont; ++rank) {
        FcPattern* font = sorted->fonts[rank];
        FcChar8* file = nullptr;
        int index = 0;
        const bool isWanted = !isBold || (IsBold(font) && FamilyOf(font) == *boldOf);
        if (isWanted && IsOfAReadableFormat(font) && HasAll(font, characters) &&
            FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(font, FC_INDEX, 0, &index);
            return Location{reinterpret_cast<const char*>(file), index, FamilyOf(font)};
        }
    }
    return std::nullopt;
}

const Face* SystemFaces::Open(const Location& location) {
    auto& face = faces_[location];
    if (!face) {
        face = Face::Open(location.file, location.index);
    }
    return face.get();
}

} // namespace Platform
