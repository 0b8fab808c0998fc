#include "Platform/Text/Graphemes.h"

#include <utf8proc.h>

namespace Platform::Graphemes {

namespace {

/// Below the combining marks, only a carriage return and a line feed make one character together.
constexpr char32_t firstThatMayJoin = U'\u0300';

/// The viramas that join the consonants on either side into one letter, in Devanagari, Bengali, Gujarati, Oriya, Telugu
/// and Malayalam.
bool IsLinker(char32_t character) {
    constexpr std::u32string_view linkers = U"\u094D\u09CD\u0ACD\u0B4D\u0C4D\u0D4D";
    return linkers.find(character) != std::u32string_view::npos;
}

/// A consonant joined to the one before it by a virama is part of that letter: the rule is newer than the character
/// data that the library knows.
bool IsConjunct(char32_t before, char32_t after) {
    constexpr char32_t blockMask = ~char32_t{0x7F};
    return IsLinker(before) && (after & blockMask) == (before & blockMask) &&
           utf8proc_category(static_cast<std::int32_t>(after)) == UTF8PROC_CATEGORY_LO;
}

bool IsBreak(char32_t before, char32_t after, std::int32_t& state) {
    if (before < firstThatMayJoin && after < firstThatMayJoin) {
        state = 0;
        return before != U'\r' || after != U'\n';
    }
    const bool breaks =
        utf8proc_grapheme_break_stateful(static_cast<std::int32_t>(before), static_cast<std::int32_t>(after), &state);
    return breaks && !IsConjunct(before, after);
}

} // namespace

std::vector<std::u32string_view> Split(std::u32string_view text) {
    std::vector<std::u32string_view> graphemes;
    graphemes.reserve(text.size());
    std::int32_t state = 0;
    std::size_t begin = 0;
    for (std::size_t index = 1; index <= text.size(); ++index) {
        if (index == text.size() || IsBreak(text[index - 1], text[index], state)) {
            graphemes.push_back(text.substr(begin, index - begin));
            begin = index;
        }
    }
    return graphemes;
}

std::vector<std::size_t> Boundaries(std::u32string_view text) {
    std::vector<std::size_t> boundaries{0};
    for (const std::u32string_view grapheme : Split(text)) {
        boundaries.push_back(boundaries.back() + grapheme.size());
    }
    return boundaries;
}

bool IsCombiningMark(char32_t character) {
    switch (utf8proc_category(static_cast<std::int32_t>(character))) {
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_MC:
    case UTF8PROC_CATEGORY_ME:
        return true;
    default:
        return false;
    }
}

bool IsDrawn(char32_t character) {
    return !utf8proc_get_property(static_cast<utf8proc_int32_t>(character))->ignorable;
}

} // namespace Platform::Graphemes
