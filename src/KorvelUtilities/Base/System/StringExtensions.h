#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace KorvelUtilities::Base {

inline namespace StringExtensions {

bool IsNullOrEmpty(const std::optional<std::string>& text);

/// `text` with the first occurrence of `oldValue` replaced. An empty `oldValue` matches at the start.
std::string ReplaceFirst(std::string text, std::string_view oldValue, std::string_view newValue);

} // namespace StringExtensions

inline namespace CharExtensions {

/// True for a decimal digit of any script.
bool IsDigit(std::optional<char32_t> character);

} // namespace CharExtensions

inline namespace IntExtensions {

/// "+5", "-5" or "0".
std::string ToSignedString(int value);

} // namespace IntExtensions

} // namespace KorvelUtilities::Base
