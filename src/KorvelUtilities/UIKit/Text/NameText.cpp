#include "KorvelUtilities/UIKit/Text/NameText.h"

#include "KorvelUtilities/UIKit/UIUtilities/UIObject.h"
#include "Platform/Core/Utf8.h"
#include "Platform/Text/Graphemes.h"

namespace KorvelUtilities::UIKit {

inline namespace NameText {

namespace {

/// What is read of a name for each character shown: more than a letter with its marks, a flag or a family of joined
/// emoji takes, so that a name of any length costs what a short one does.
constexpr std::size_t readLengthPerCharacter = 16;

/// The characters of the text as a reader sees them, each with no more than the allowed marks.
std::vector<std::u32string> CharactersOf(std::u32string_view text) {
    std::vector<std::u32string> characters;
    for (const std::u32string_view grapheme : Platform::Graphemes::Split(text)) {
        std::u32string& kept = characters.emplace_back();
        std::size_t markCount = 0;
        for (const char32_t part : grapheme) {
            const bool isMark = Platform::Graphemes::IsCombiningMark(part);
            if (!isMark || ++markCount <= maxMarksOnALetter) {
                kept += part;
            }
        }
    }
    return characters;
}

struct Cut {
    std::vector<std::u32string> characters;
    bool hasMore = false;
};

/// The characters within `maxLength` code points, or characters, and at least the first.
Cut TakeCharacters(std::string_view name, std::size_t maxLength, bool countsCharacters) {
    const std::size_t readLength = (maxLength + 1) * readLengthPerCharacter;
    const std::string read = Platform::Utf8::Prefix(name, readLength + 1);
    Cut cut{CharactersOf(Platform::Utf8::Decode(read)), Platform::Utf8::Length(read) > readLength};
    if (cut.hasMore && cut.characters.size() > 1) {
        // The last one read may be missing its end.
        cut.characters.pop_back();
    }
    std::size_t used = 0;
    for (std::size_t index = 0; index < cut.characters.size(); ++index) {
        used += countsCharacters ? 1 : cut.characters[index].size();
        if (used > maxLength) {
            // The first is kept whole, however long: it was read within bounds.
            cut.characters.resize(std::max<std::size_t>(index, 1));
            cut.hasMore = true;
            break;
        }
    }
    return cut;
}

bool IsBlank(std::u32string_view character) {
    constexpr std::u32string_view spaces = U"\u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return character.size() == 1 && (character[0] <= U' ' || (character[0] >= U'\u2000' && character[0] <= U'\u200A') ||
                                     spaces.find(character[0]) != std::u32string_view::npos);
}

/// The characters, and the ellipsis where the name goes on. A blank before the ellipsis would set it apart from the
/// word that it shortens.
std::string Ended(Cut cut, std::string_view ellipsis) {
    std::u32string joined;
    if (cut.hasMore) {
        while (cut.characters.size() > 1 && IsBlank(cut.characters.back())) {
            cut.characters.pop_back();
        }
    }
    for (const auto& character : cut.characters) {
        joined += character;
    }
    return Platform::Utf8::Encode(joined) + (cut.hasMore ? std::string(ellipsis) : std::string());
}

} // namespace

std::string ShownName(std::string_view name, std::size_t maxLength) {
    return Ended(TakeCharacters(name, maxLength, /*countsCharacters=*/false), "\u2026");
}

std::string AbbreviatedName(std::string_view name, std::size_t length) {
    return Ended(TakeCharacters(name, length, /*countsCharacters=*/true), "...");
}

std::string NameInSentence(std::string_view name) {
    constexpr std::string_view firstStrongIsolate = "\u2068";
    constexpr std::string_view popDirectionalIsolate = "\u2069";
    return std::string(firstStrongIsolate) + ShownName(name, maxNameLengthInSentence) +
           std::string(popDirectionalIsolate);
}

std::string LiteralName(std::string_view name) {
    return Platform::Label::Literal(NameInSentence(name));
}

void StyleAsName(Platform::Label* label, float minimum) {
    FitInBox(label, minimum);
    label->clipsToBox = true;
}

void SetNameText(Platform::Label* label, std::string_view name) {
    SetLiteralText(label, ShownName(name));
}

Platform::Label* CreateNameLabel(AnyNode parent, std::string objectName, const TextAttributes& style, Color color,
                                 float minimum, Platform::TextAlignment alignment) {
    Platform::Label* label = UIObject::CreateLabel(parent, std::move(objectName), style, color, alignment);
    StyleAsName(label, minimum);
    return label;
}

} // namespace NameText

} // namespace KorvelUtilities::UIKit
