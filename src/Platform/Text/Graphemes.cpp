#include "Platform/Text/Graphemes.h"

#include <utf8proc.h>

namespace Platform::Graphemes {

namespace {

/// Below the combining marks, only a carriage return and a line feed make one character together.
constexpr char32_t firstThatMayJoin = U'\u0300';

bool IsBreak(char32_t before, char32_t after, std::int32_t& state) {
    if (before < firstThatMayJoin && after < firstThatMayJoin) {
        state = 0;
        return before != U'\r' || after != U'\n';
    }
    return utf8proc_grapheme_break_stateful(static_cast<std::int32_t>(before), static_cast<std::int32_t>(after),
                                            &state);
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

} // namespace Platform::Graphemes
