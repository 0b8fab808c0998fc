#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace KorvelUtilities::Base {

/// A moment in UTC.
using DateTime = std::chrono::system_clock::time_point;

/// For example "2024-03-09T17:05:00.25Z": as many fraction digits as needed, at most seven.
std::string ToIso8601(DateTime time);

/// Nothing for a malformed text or a moment that `DateTime` cannot hold. A text without a zone is UTC.
std::optional<DateTime> ParseIso8601(std::string_view text);

} // namespace KorvelUtilities::Base
