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

/// A number, or a sign that stands between the numbers of a sum: a script face draws its signs with a brush's flourish,
/// which at a sign's size reads as another sign.
bool IsNumber(std::string_view text) {
    return text.find_first_not_of("0123456789% /+-=") == std::string_view::npos;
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

/// Draws the character in `family`, in the script it was found to be in.
void MoveToFamily(Character& character, const StyledCharacter& styled, const Font& font, const TextStyle& style,
                  const Font::Family* family) {
    const std::uint32_t script = character.script;
    character = ChooseFace(styled, font, style, /*isNumber=*/false, family);
    character.script = script;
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
                MoveToFamily(cluster[index], styled[begin + index], font, style, chosen);
            }
        }
        begin += grapheme.size();
    }
}

bool IsSharedByAllScripts(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

bool IsSharedByAllScripts(char32_t character) {
    return IsSharedByAllScripts(hb_unicode_script(hb_unicode_funcs_get_default(), character));
}

/// A picture or an emoji keeps its own face in any run; a control character has none.
bool TakesTheRunsFace(const Character& character) {
    return character.family && !character.sprite && !character.face->isColor();
}

/// Of the font's own families first, then of the system's, one that has all of `characters`.
const Font::Family* FamilyWithAll(std::u32string_view characters, const Font& font) {
    const auto own = std::ranges::find_if(font.families, [characters](const Font::Family& family) {
        return !family.regular->isColor() && std::ranges::all_of(characters, [&family](char32_t character) {
            return family.regular->HasGlyph(character) || !Graphemes::IsDrawn(character);
        });
    });
    return own != font.families.end() ? &*own : font.SystemFamilyFor(characters);
}

/// The family for a run of one script that the label's own face lacks: one that has the run's letters and its digits
/// and signs, else one that has at least its letters.
const Font::Family* FamilyForRun(std::span<const Character> run, const Font& font) {
    std::u32string letters;
    std::u32string all;
    for (const Character& character : run) {
        if (TakesTheRunsFace(character)) {
            (IsSharedByAllScripts(character.value) ? all : letters).push_back(character.value);
        }
    }
    const Face& ownFace = *font.families.front().regular;
    if (std::ranges::all_of(letters, [&ownFace](char32_t letter) { return ownFace.HasGlyph(letter); })) {
        return nullptr;
    }
    all += letters;
    const Font::Family* whole = FamilyWithAll(all, font);
    return whole ? whole : FamilyWithAll(letters, font);
}

/// Where the label's face lacks a script, one face draws the whole run of it, with the digits and signs inside and
/// around it: the letters of one word that come from two faces cannot join, and a digit in one face beside a word in
/// another looks like a fault.
void KeepScriptRunsInOneFace(std::span<Character> characters, std::span<const StyledCharacter> styled, const Font& font,
                             const TextStyle& style) {
    for (std::size_t begin = 0; begin < characters.size();) {
        const std::uint32_t script = characters[begin].script;
        std::size_t end = begin + 1;
        while (end < characters.size() && characters[end].script == script) {
            ++end;
        }
        const auto run = characters.subspan(begin, end - begin);
        const Font::Family* chosen = script != 0 ? FamilyForRun(run, font) : nullptr;
        for (std::size_t index = begin; chosen && index < end; ++index) {
            Character& character = characters[index];
            const bool chosenDrawsIt =
                chosen->regular->HasGlyph(character.value) || !Graphemes::IsDrawn(character.value);
            if (TakesTheRunsFace(character) && chosenDrawsIt) {
                MoveToFamily(character, styled[index], font, style, chosen);
            }
        }
        begin = end;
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

/// How far the character's ink reaches past its advance on the side where the next one stands as it reads, in ems: a
/// script face lets a letter's stroke run on into the next letter's place.
float Overhang(const Character& character) {
    float overhang = 0;
    for (const Face::ShapedGlyph& glyph : character.glyphs) {
        const Rect ink = character.face->GlyphBounds(glyph.id);
        const float left = glyph.offset.x + ink.origin.x;
        const float right = glyph.offset.x + ink.max().x;
        overhang = std::max(overhang, character.isRightToLeft() ? -left : right - character.advance);
    }
    return overhang;
}

/// Where a run of one face ends before a run of another, whose letters were not drawn to meet it, the run's last
/// letter keeps its ink to its own place.
void KeepInkFromTheNextFace(Character& last, const Character& next) {
    if (!next.face || next.face == last.face || next.isBlank() || next.bidiLevel != last.bidiLevel) {
        return;
    }
    const float overhang = Overhang(last);
    if (overhang <= 0) {
        return;
    }
    last.advance += overhang;
    if (last.isRightToLeft()) {
        for (Face::ShapedGlyph& glyph : last.glyphs) {
            glyph.offset.x += overhang;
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
        if (!characters.empty()) {
            KeepInkFromTheNextFace(run.back(), characters.front());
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
        FindScripts(shaped.characters);
        if (!isNumber) {
            KeepScriptRunsInOneFace(shaped.characters, styled, *shaped.font, style);
            KeepGraphemesInOneFace(shaped.characters, graphemes, styled, *shaped.font, style);
        }
        FindDirections(shaped.characters, values);
        ShapeRuns(shaped.characters);
        FindBreaks(shaped.characters, values, graphemes);
        if (style.overflow == TextOverflow::Ellipsis) {
            shaped.ellipsis = ShapeEllipsis(*shaped.font, style);
        }
    }
    return shaped;
}

} // namespace Platform
