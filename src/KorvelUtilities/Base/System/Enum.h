#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace KorvelUtilities::Base {

/// An enumeration numbered 0, 1, 2, ... that lists its members' names beside its declaration:
///
///     constexpr auto EnumNames(AIDifficulty) { return std::array{"Easy", "Medium", "Hard"}; }
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) { EnumNames(value); };

namespace Enum {

template <NamedEnum T>
inline constexpr std::size_t count = EnumNames(T{}).size();

/// Every member, in ascending order.
template <NamedEnum T>
constexpr std::array<T, count<T>> GetValues() {
    std::array<T, count<T>> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = static_cast<T>(i);
    }
    return values;
}

template <NamedEnum T>
constexpr std::string_view GetName(T value) {
    return EnumNames(value).at(static_cast<std::size_t>(value));
}

} // namespace Enum

inline namespace EnumExtensions {

/// The member's number as decimal text.
template <class T>
    requires std::is_enum_v<T>
std::string ValueAsString(T value) {
    return std::to_string(static_cast<long long>(value));
}

} // namespace EnumExtensions

} // namespace KorvelUtilities::Base
