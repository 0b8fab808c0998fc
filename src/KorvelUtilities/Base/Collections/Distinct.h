#pragma once

#include <algorithm>
#include <vector>

namespace KorvelUtilities::Base {

/// The first occurrence of each item, in order. Meant for short lists.
template <class T>
std::vector<T> Distinct(const std::vector<T>& items) {
    std::vector<T> distinct;
    for (const T& item : items) {
        if (std::ranges::find(distinct, item) == distinct.end()) {
            distinct.push_back(item);
        }
    }
    return distinct;
}

} // namespace KorvelUtilities::Base
