#include "Platform/Text/ShapedText.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Resources.h"
#include "Platform/Text/FontLibrary.h"
#include "Platform/Text/Graphemes.h"
#include "Platform/Text/TextStyle.h"

#include <fribidi.h>
#include <hb.h>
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
        character.family = family;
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

/// The family for a grapheme that starts in `base`: the base's when it has all of it, else the first of the font's that
/// does, else the system's that does. An emoji's variation selector asks for its picture, from a colour face, rather
/// than its outline.
const Font::Family* FamilyForGrapheme(std::u32string_view grapheme, const Font::Family* base, const Font& font) {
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
    if (shapesWhole(*base)) {
        return base;
    }
    if (const auto whole = std::ranges::find_if(font.families, shapesWhole); whole != font.families.end()) {
        return &*whole;
    }
    const Font::Family* system = font.SystemFamilyFor(grapheme);
    return system && shapesWhole(*system) ? system : base;
}

/// A letter and its marks, or the parts of a joined emoji, are shaped together, so they take one face.
void KeepGraphemesInOneFace(std::span<Character> characters, const std::vector<std::u32string_view>& graphemes,
                            std::span<const StyledCharacter> styled, const Font& font, const TextStyle& style) {
    std::size_t begin = 0;
    for (const std::u32string_view grapheme : graphemes) {
        const auto cluster = characters.subspan(begin, grapheme.size());
        const bool isPlain = std::ranges::all_of(cluster, [](const Character& part) { return !part.sprite; });
        if (cluster.size() > 1 && isPlain && cluster.front().family) {
            const Font::Family* chosen = FamilyForGrapheme(grapheme, cluster.front().family, font);
            for (std::size_t index = 0; index < cluster.size(); ++index) {
                cluster[index] = ChooseFace(styled[begin + index], font, style, /*isNumber=*/false, chosen);
            }
        }
        begin += grapheme.size();
    }
}

/// Whether the character may turn a text's direction: letters and digits of the scripts that read from the right, and
/// the marks, embeddings and isolates that steer the reading order.
bool MayReadFromTheRight(char32_t character) {
    return (character >= U'\u0590' && character <= U'\u08FF') || (character >= U'\uFB1D' && character <= U'\uFDFF') ||
           (character >= U'\uFE70' && character <= U'\uFEFF') ||
           (character >= U'\U00010800' && character <= U'\U00010FFF') ||
           (character >= U'\U0001E800' && character <= U'\U0001EFFF') || character == U'\u200F' ||
           (character >= U'\u202A' && character <= U'\u202E') || (character >= U'\u2066' && character <= U'\u2069');
}

/// Each paragraph's levels on their own, its direction taken from its first letter that has one. A text without
/// anything that reads from the right reads from the left throughout.
void FindDirections(std::span<Character> characters, std::u32string_view values) {
    if (std::ranges::none_of(values, MayReadFromTheRight)) {
        return;
    }
    std::size_t begin = 0;
    while (begin < values.size()) {
        const std::size_t separator = values.find_first_of(U"\n\u2029", begin);
        const std::size_t end = separator == std::u32string_view::npos ? values.size() : separator + 1;
        const auto paragraph = values.substr(begin, end - begin);
        const auto length = static_cast<FriBidiStrIndex>(paragraph.size());
        const auto* text = reinterpret_cast<const FriBidiChar*>(paragraph.data());

        std::vector<FriBidiCharType> types(paragraph.size());
        std::vector<FriBidiBracketType> brackets(paragraph.size());
        std::vector<FriBidiLevel> levels(paragraph.size());
        fribidi_get_bidi_types(text, length, types.data());
        fribidi_get_bracket_types(text, length, types.data(), brackets.data());
        FriBidiParType direction = FRIBIDI_PAR_ON;
        // Nought when it fails, which only a lack of memory makes it do: the paragraph then reads from the left.
        if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) > 0) {
            const auto paragraphLevel = static_cast<std::uint8_t>(FRIBIDI_DIR_TO_LEVEL(direction));
            for (std::size_t index = 0; index < paragraph.size(); ++index) {
                characters[begin + index].bidiLevel = static_cast<std::uint8_t>(levels[index]);
                characters[begin + index].paragraphLevel = paragraphLevel;
            }
        }
        begin = end;
    }
}

bool IsSharedByAllScripts(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

/// A space, a digit or a mark takes the script of what comes before it, or at the start that of what follows.
void FindScripts(std::span<Character> characters) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    std::optional<hb_script_t> current;
    std::size_t unresolved = 0;
    for (std::size_t index = 0; index < characters.size(); ++index) {
        const hb_script_t script = hb_unicode_script(unicode, characters[index].value);
        if (!IsSharedByAllScripts(script)) {
            for (; unresolved < index; ++unresolved) {
                characters[unresolved].script = hb_script_to_iso15924_tag(current.value_or(script));
            }
            current = script;
        }
        if (current) {
            characters[index].script = hb_script_to_iso15924_tag(*current);
            unresolved = index + 1;
        }
    }
}

/// Each run of one face, one direction and one script is shaped on its own.
void ShapeRuns(std::span<Character> characters) {
    const auto sameRun = [](const Character& one, const Character& other) {
        return one.face == other.face && one.bidiLevel == other.bidiLevel && one.script == other.script;
    };
    while (!characters.empty()) {
        const Character& first = characters.front();
        const auto end = std::ranges::find_if(characters, [&](const Character& next) { return !sameRun(first, next); });
        const auto run = characters.first(static_cast<std::size_t>(end - characters.begin()));
        characters = characters.subspan(run.size());
        const Face* face = run.front().face;
        if (!face) {
            continue;
        }
        const ScriptRun direction{.isRightToLeft = run.front().isRightToLeft(), .script = run.front().script};
        for (auto glyph : face->Shape(ValuesOf(run), direction)) {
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
        FindDirections(shaped.characters, values);
        FindScripts(shaped.characters);
        ShapeRuns(shaped.characters);
        FindBreaks(shaped.characters, values, graphemes);
        if (style.overflow == TextOverflow::Ellipsis) {
            shaped.ellipsis = ShapeEllipsis(*shaped.font, style);
        }
    }
    return shaped;
}

} // namespace Platform
