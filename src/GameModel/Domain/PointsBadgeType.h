#pragma once

#include <array>

/// A ribbon colour. The four Scoring Cards of a game sit on the first four.
enum class PointsBadgeType { Red, Green, Blue, Purple, Silver };

constexpr auto EnumNames(PointsBadgeType) {
    return std::array{"Red", "Green", "Blue", "Purple", "Silver"};
}
