#pragma once

#include <string>
#include <vector>

namespace Platform::Graphemes {

/// What a reader takes for one character: a letter and its marks, a flag, a syllable of jamo, an emoji with its
/// modifiers or joined to others. Each is a span of `text`, in order.
std::vector<std::u32string_view> Split(std::u32string_view text);

/// The places between those characters, from 0 to the text's size: where a caret may stand and an edit may cut.
std::vector<std::size_t> Boundaries(std::u32string_view text);

/// A mark that sits on the character before it, such as a combining accent.
bool IsCombiningMark(char32_t character);

/// False for joiners, variation selectors and direction marks: they draw nothing, and few faces list them.
bool IsDrawn(char32_t character);

} // namespace Platform::Graphemes
