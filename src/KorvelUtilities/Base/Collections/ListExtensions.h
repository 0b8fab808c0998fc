#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <vector>

namespace KorvelUtilities::Base {
inline namespace ListExtensions {

/// A forward Fisher-Yates shuffle. `random.Next(from, to)` draws from `from` up to, but not including, `to`;
/// the order of the draws is fixed, so a generator's state decides the result.
void Shuffle(auto& list, auto& random) {
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i < count - 1; ++i) {
        std::iter_swap(std::begin(list) + i, std::begin(list) + random.Next(i, count));
    }
}

/// The items from `offset` on, then those before it. An offset outside the list leaves the order as it is.
template <class List>
List RotateLeft(List list, int offset) {
    if (offset > 0 && offset < std::ssize(list)) {
        std::rotate(list.begin(), list.begin() + offset, list.end());
    }
    return list;
}

template <class List>
List RotateRight(const List& list, int offset) {
    return RotateLeft(list, static_cast<int>(list.size()) - offset);
}

template <class T>
void RemoveLast(std::vector<T>& list, int count) {
    if (count < 0 || count > std::ssize(list)) {
        throw std::invalid_argument("The list does not hold that many items");
    }
    list.erase(list.end() - count, list.end());
}

/// The index of the first item that `match` accepts, if it is a predicate, or else that equals it.
template <class List, class Match>
std::optional<int> IndexOfOrNull(const List& list, const Match& match) {
    const auto found = std::find_if(std::begin(list), std::end(list), [&]<class Item>(const Item& item) -> bool {
        if constexpr (std::predicate<const Match&, const Item&>) {
            return std::invoke(match, item);
        } else {
            return item == match;
        }
    });
    if (found == std::end(list)) {
        return std::nullopt;
    }
    return static_cast<int>(std::distance(std::begin(list), found));
}

std::optional<int> LastIndexOfOrNull(const auto& list, const auto& match) {
    const auto found = std::find_if(std::rbegin(list), std::rend(list), match);
    if (found == std::rend(list)) {
        return std::nullopt;
    }
    return static_cast<int>(std::distance(found, std::rend(list))) - 1;
}

/// An element that is not in the list counts as lying just before it.
template <class List>
auto ElementAfter(const List& list, const typename List::value_type& element, bool cycle) {
    const auto index = static_cast<std::size_t>(IndexOfOrNull(list, element).value_or(-1) + 1);
    return list.at(cycle && !list.empty() ? index % list.size() : index);
}

template <class List>
auto ElementBefore(const List& list, const typename List::value_type& element, bool cycle) {
    const auto count = std::ssize(list);
    const int index = IndexOfOrNull(list, element).value_or(-1) - 1;
    return list.at(static_cast<std::size_t>(cycle && count > 0 ? (count + index) % count : index));
}

template <class KeySelector = std::identity>
bool IsSortedAscending(const auto& list, KeySelector keySelector = {}) {
    return std::ranges::is_sorted(list, {}, keySelector);
}

} // namespace ListExtensions
} // namespace KorvelUtilities::Base
