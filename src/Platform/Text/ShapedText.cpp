#include "Platform/Text/ShapedText.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Resources.h"
#include "Platform/Text/FontLibrary.h"
#include "Platform/Text/TextStyle.h"

#include <linebreak.h>

#include <algorithm>
#include <clocale>
#include <cwctype>
#include <span>
#include <string_view>

namespace Platform {
namespace {

using Character = ShapedText::Character;

constexpr float smallCapitalSize = 0.8f;
constexpr int boldWeight = 700;

/// Air on either side of an inline picture, in ems.
constexpr float spriteSideBearing = 0.03f;

char32_t ToUpper(char32_t character) {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return unicode ? towupper_l(character, unicode) : std::towupper(character);
}

bool IsHangul(char32_t character) {
    return character >= 0xAC00 && character <= 0xD7A3;
}

/// Small kana and the prolonged sound mark, which a Japanese line never begins with.
bool CannotStartAJapaneseLine(char32_t character) {
    constexpr std::u32string_view smallKanaAndProlongedMarks =
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿｧｨｩｪｫｬｭｮｯｰ";
    return smallKanaAndProlongedMarks.find(character) != std::u32string_view::npos;
}

bool IsNumber(std::string_view text) {
    return text.find_first_not_of("0123456789% /") == std::string_view::npos;
}

Character ChooseFace(const StyledCharacter& styled, const Font& font, const TextStyle& style, bool isNumber) {
    Character character{styled};
    if (HasStyle(style.fontStyle, FontStyles::UpperCase | FontStyles::SmallCaps)) {
        character.value = ToUpper(styled.value);
        if (character.value != styled.value && HasStyle(style.fontStyle, FontStyles::SmallCaps)) {
            character.sizeFactor = smallCapitalSize;
        }
    }
    if (character.sprite) {
        character.advance = character.sprite->size.x / character.sprite->size.y + 2 * spriteSideBearing;
        character.glyphs.push_back({.offset = {spriteSideBearing, 0}});
    } else if (character.value >= U' ') {
        const Font::Family& family = isNumber && font.numerals ? *font.numerals : font.FamilyFor(character.value);
        const bool isBold = style.fontWeight >= boldWeight || HasStyle(style.fontStyle, FontStyles::Bold);
        character.face = isBold && family.bold ? family.bold : family.regular;
        character.embolden = isBold && !family.bold;
        character.sizeFactor *= family.sizeCorrection;
    }
    return character;
}

std::u32string ValuesOf(std::span<const Character> characters) {
    std::u32string values;
    std::ranges::transform(characters, std::back_inserter(values), &Character::value);
    return values;
}

void ShapeRuns(std::span<Character> characters) {
    while (!characters.empty()) {
        const Face* face = characters.front().face;
        const auto end = std::ranges::find_if(characters, [face](const Character& next) { return next.face != face; });
        const auto run = characters.first(static_cast<std::size_t>(end - characters.begin()));
        characters = characters.subspan(run.size());
        if (!face) {
            continue;
        }
        for (auto glyph : face->Shape(ValuesOf(run))) {
            Character& character = run[glyph.character];
            glyph.offset.x += character.advance;
            character.advance += glyph.advance;
            character.glyphs.push_back(glyph);
        }
    }
}

void FindBreaks(std::span<Character> characters) {
    const std::u32string values = ValuesOf(characters);
    std::string breaks(values.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(values.data()), values.size(), nullptr, breaks.data());

    for (std::size_t index = 0; index < values.size(); ++index) {
        // Korean has spaces between its words and reads best broken there.
        const bool isInKoreanWord = IsHangul(values[index + 1]) && !characters[index].isBlank();
        if (values[index] == U'\n') {
            characters[index].breakAfter = ShapedText::Break::Required;
        } else if (breaks[index] == LINEBREAK_ALLOWBREAK && !isInKoreanWord &&
                   !CannotStartAJapaneseLine(values[index + 1])) {
            characters[index].breakAfter = ShapedText::Break::Allowed;
        }
    }
}

Character ShapeEllipsis(const Font& font, const TextStyle& style) {
    constexpr char32_t ellipsis = U'\u2026';
    Character character = ChooseFace({.value = ellipsis}, font, style, /*isNumber=*/false);
    ShapeRuns({&character, 1});
    return character;
}

} // namespace

ShapedText ShapedText::Shape(std::string_view text, const TextStyle& style) {
    ShapedText shaped{style.font ? style.font : Engine::Current().resources().fonts().defaultFont(), {}};
    if (shaped.font) {
        const bool isNumber = IsNumber(text);
        for (const auto& styled : ParseMarkup(text, style)) {
            shaped.characters.push_back(ChooseFace(styled, *shaped.font, style, isNumber));
        }
        ShapeRuns(shaped.characters);
        FindBreaks(shaped.characters);
        if (style.overflow == TextOverflow::Ellipsis) {
            shaped.ellipsis = ShapeEllipsis(*shaped.font, style);
        }
    }
    return shaped;
}

} // namespace Platform
