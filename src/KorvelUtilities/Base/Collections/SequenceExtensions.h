/*
 * Small helpers for emptiness checks, integer ranges, repetition and walking nested vectors; both
 * named ranges are built on `To`, which checks the bounds.
 */
#pragma once

#include "KorvelUtilities/Base/Types/IndexPath.h"

#include <concepts>
#include <iterator>
#include <numeric>
#include <stdexcept>
#include <utility>
#include <vector>

namespace KorvelUtilities::Base {

inline namespace CollectionExtensions {

bool IsEmpty(const auto& collection) {
    return std::empty(collection);
}

} // namespace CollectionExtensions

inline namespace SequenceExtensions {

/// The integers from `from` up to, but not including, `to`.
inline std::vector<int> To(int from, int to) {
    if (to < from) {
        throw std::out_of_range("A range cannot end before it starts");
    }
    // `To(2, 5)` gives 2, 3, 4, and equal bounds give an empty vector.
    std::vector<int> numbers(static_cast<std::size_t>(to - from));
    std::iota(numbers.begin(), numbers.end(), from);
    return numbers;
}

void Times(int number, std::invocable auto&& action) {
    // Zero or a negative number runs nothing.
    for (int i = 0; i < number; ++i) {
        action();
    }
}

} // namespace SequenceExtensions

inline namespace EnumerableUtilities {

inline std::vector<int> HalfOpenRange(int from, int to) {
    return To(from, to);
}

inline std::vector<int> ClosedRange(int from, int to) {
    // `ClosedRange(2, 4)` becomes `To(2, 5)`, giving 2, 3, 4. `ClosedRange(3, 2)` is empty, and a
    // lower end throws.
    return To(from, to + 1);
}

} // namespace EnumerableUtilities

inline namespace MultidimensionalArrayExtensions {

/// Every element with its position, row by row.
template <class T>
std::vector<std::pair<IndexPath, T>> Enumerated(const std::vector<std::vector<T>>& rows) {
    std::vector<std::pair<IndexPath, T>> elements;
    // Empty rows still advance `i`, so positions match the source even when rows differ in length.
    // The elements are copied.
    for (int i = 0; const auto& row : rows) {
        for (int j = 0; const auto& element : row) {
            elements.emplace_back(IndexPath{i, j++}, element);
        }
        ++i;
    }
    return elements;
}

} // namespace MultidimensionalArrayExtensions

} // namespace KorvelUtilities::Base
