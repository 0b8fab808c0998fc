#include "Platform/Text/ShapedText.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Resources.h"
#include "Platform/Text/FontLibrary.h"
#include "Platform/Text/Graphemes.h"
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

/// With `family`, in that family's face; otherwise in the first that has the character.
Character ChooseFace(const StyledCharacter& styled, const Font& font, const TextStyle& style, bool isNumber,
                     const Font::Family* family = nullptr) {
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
        if (!family) {
            family = isNumber && font.numerals ? &*font.numerals : &font.FamilyFor(character.value);
        }
        const bool isBold = style.fontWeight >= boldWeight || HasStyle(style.fontStyle, FontStyles::Bold);
        character.face = isBold && family->bold ? family->bold : family->regular;
        character.embolden = isBold && !family->bold;
        character.sizeFactor *= family->sizeCorrection;
    }
    return character;
}

std::u32string ValuesOf(std::span<const Character> characters) {
    std::u32string values;
    std::ranges::transform(characters, std::back_inserter(values), &Character::value);
    return values;
}

bool ShapesWhole(const Face& face, std::u32string_view text) {
    return std::ranges::none_of(face.Shape(text), [](const Face::ShapedGlyph& glyph) { return glyph.id == 0; });
}

/// The family for a grapheme that starts in `baseFace`: the base's when it has all of it, else the first that does. An
/// emoji's variation selector asks for its picture, from a colour face, rather than its outline.
const Font::Family* FamilyForGrapheme(std::u32string_view grapheme, const Face* baseFace, const Font& font) {
    const auto shapesWhole = [grapheme](const Font::Family& family) { return ShapesWhole(*family.regular, grapheme); };
    constexpr char32_t asPicture = U'\uFE0F';
    if (grapheme.find(asPicture) != std::u32string_view::npos) {
        const auto colored = std::ranges::find_if(font.families, [&](const Font::Family& family) {
            return family.regular->isColor() && shapesWhole(family);
        });
        if (colored != font.families.end()) {
            return &*colored;
        }
    }
    const auto base = std::ranges::find_if(font.families, [baseFace](const Font::Family& family) {
        return family.regular == baseFace || family.bold == baseFace;
    });
    if (base != font.families.end() && shapesWhole(*base)) {
        return &*base;
    }
    const auto whole = std::ranges::find_if(font.families, shapesWhole);
    return whole != font.families.end() ? &*whole : base != font.families.end() ? &*base : nullptr;
}

/// A letter and its marks, or the parts of a joined emoji, are shaped together, so they take one face.
void KeepGraphemesInOneFace(std::span<Character> characters, const std::vector<std::u32string_view>& graphemes,
                            std::span<const StyledCharacter> styled, const Font& font, const TextStyle& style) {
    std::size_t begin = 0;
    for (const std::u32string_view grapheme : graphemes) {
        const auto cluster = characters.subspan(begin, grapheme.size());
        const bool isPlain = std::ranges::all_of(cluster, [](const Character& part) { return !part.sprite; });
        if (cluster.size() > 1 && isPlain && cluster.front().face) {
            const Font::Family* chosen = FamilyForGrapheme(grapheme, cluster.front().face, font);
            for (std::size_t index = 0; chosen && index < cluster.size(); ++index) {
                cluster[index] = ChooseFace(styled[begin + index], font, style, /*isNumber=*/false, chosen);
            }
        }
        begin += grapheme.size();
    }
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

bool IsUnknownToTheLineBreaker(char32_t character) {
    return (character >= U'\U0001F1E6' && character <= U'\U0001F1FF') || character == U'\uFFFF';
}

/// The line breaker aborts on flags' letters and on U+FFFF, which it has no class for. A flag breaks as an ideograph
/// does, and the letters of one are kept together as one character.
char32_t AsTheLineBreakerKnowsIt(char32_t character) {
    constexpr char32_t anEmoji = U'\U0001F600';
    if (!IsUnknownToTheLineBreaker(character)) {
        return character;
    }
    return character == U'\uFFFF' ? U'\uFFFD' : anEmoji;
}

void FindBreaks(std::span<Character> characters, const std::u32string& values,
                const std::vector<std::u32string_view>& graphemes) {
    std::string breaks(values.size(), LINEBREAK_NOBREAK);
    if (std::ranges::any_of(values, IsUnknownToTheLineBreaker)) {
        std::u32string known;
        std::ranges::transform(values, std::back_inserter(known), AsTheLineBreakerKnowsIt);
        set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(known.data()), known.size(), nullptr, breaks.data());
    } else {
        set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(values.data()), values.size(), nullptr, breaks.data());
    }

    // A line never parts what reads as one character.
    for (const std::u32string_view grapheme : graphemes) {
        const auto begin = breaks.begin() + (grapheme.data() - values.data());
        std::fill_n(begin, grapheme.size() - 1, LINEBREAK_NOBREAK);
    }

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
        const auto styled = ParseMarkup(text, style);
        for (const auto& character : styled) {
            shaped.characters.push_back(ChooseFace(character, *shaped.font, style, isNumber));
        }
        const std::u32string values = ValuesOf(shaped.characters);
        const auto graphemes = Graphemes::Split(values);
        if (!isNumber) {
            KeepGraphemesInOneFace(shaped.characters, graphemes, styled, *shaped.font, style);
        }
        ShapeRuns(shaped.characters);
        FindBreaks(shaped.characters, values, graphemes);
        if (style.overflow == TextOverflow::Ellipsis) {
            shaped.ellipsis = ShapeEllipsis(*shaped.font, style);
        }
    }
    return shaped;
}

} // namespace Platform
