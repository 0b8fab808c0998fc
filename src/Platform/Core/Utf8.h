#pragma once

#include <string>
#include <string_view>

namespace Platform::Utf8 {

/// Malformed bytes become U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);

/// The number of code points.
std::size_t Length(std::string_view text);

/// The first `count` code points; reads no further than those.
std::string Prefix(std::string_view text, std::size_t count);

} // namespace Platform::Utf8
