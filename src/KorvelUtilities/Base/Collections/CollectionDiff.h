/*
 * Computes what changed between two versions of a list or dictionary and replays it on another
 * copy. `DiffElementsBy` fills a `CollectionDiff`, comparing only what the selector yields but
 * recording whole values; `DiffElements` does the same with the elements themselves. `ApplyDiff`
 * removes first, then adds, then replaces. Applying a diff to something other than the old version
 * can throw, and the steps already taken are not undone.
 */
#pragma once

#include "KorvelUtilities/Base/Collections/ListExtensions.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace KorvelUtilities::Base {

template <class K, class V>
struct RemoveElementDiff {
    K key;
    V value;

    bool operator==(const RemoveElementDiff&) const = default;
};

template <class K, class V>
struct AddElementDiff {
    K key;
    V value;

    bool operator==(const AddElementDiff&) const = default;
};

template <class K, class V>
struct ReplaceElementDiff {
    K key;
    V oldValue;
    V newValue;

    bool operator==(const ReplaceElementDiff&) const = default;
};

/// How a list or a dictionary differs from an older one. A list's keys are its positions.
template <class K, class V>
struct CollectionDiff {
    std::vector<RemoveElementDiff<K, V>> elementsRemoved;
    std::vector<AddElementDiff<K, V>> elementsAdded;
    std::vector<ReplaceElementDiff<K, V>> elementsReplaced;

    // The order of entries within each vector counts, so two diffs with the same changes in
    // another order are unequal.
    bool operator==(const CollectionDiff&) const = default;
};

inline namespace ListExtensions {

/// Compares position by position what `selector` picks out of the elements.
template <class V, class Comparer = std::equal_to<>>
CollectionDiff<int, V> DiffElementsBy(const std::vector<V>& newList, const std::vector<V>& oldList,
                                      const auto& selector, Comparer comparer = {}) {
    CollectionDiff<int, V> diff;
    // Positions are compared without looking for moved elements. From old {a, b, c} to new {a, x},
    // position 1 is replaced, b by x, and position 2 is removed. An insertion at the front
    // therefore shows up as replacements plus one addition at the end.
    for (std::size_t i = 0; i < std::max(newList.size(), oldList.size()); ++i) {
        const int position = static_cast<int>(i);
        if (i >= newList.size()) {
            diff.elementsRemoved.push_back({position, oldList[i]});
        } else if (i >= oldList.size()) {
            diff.elementsAdded.push_back({position, newList[i]});
        } else if (!comparer(std::invoke(selector, oldList[i]), std::invoke(selector, newList[i]))) {
            diff.elementsReplaced.push_back({position, oldList[i], newList[i]});
        }
    }
    return diff;
}

template <class V, class Comparer = std::equal_to<>>
auto DiffElements(const std::vector<V>& newList, const std::vector<V>& oldList, Comparer comparer = {}) {
    return DiffElementsBy(newList, oldList, std::identity{}, comparer);
}

template <class V>
void ApplyDiff(std::vector<V>& list, const CollectionDiff<int, V>& diff) {
    // List diffs from `DiffElementsBy` remove only from the tail, so the number of removals is
    // enough and their keys are not read. Throws if the list is shorter than that.
    RemoveLast(list, static_cast<int>(diff.elementsRemoved.size()));

    // A sorted copy, because each value is pushed to the end and must arrive in ascending
    // position. The keys serve only for this order.
    auto added = diff.elementsAdded;
    std::ranges::stable_sort(added, {}, &AddElementDiff<int, V>::key);
    for (auto& element : added) {
        list.push_back(std::move(element.value));
    }

    // Runs once the list has its final length; `at` throws for a position beyond it.
    for (const auto& element : diff.elementsReplaced) {
        list.at(static_cast<std::size_t>(element.key)) = element.newValue;
    }
}

} // namespace ListExtensions

inline namespace DictionaryExtensions {

template <class Map>
using DictionaryDiff = CollectionDiff<typename Map::key_type, typename Map::mapped_type>;

/// Compares key by key what `selector` picks out of the values.
template <class Map, class Comparer = std::equal_to<>>
DictionaryDiff<Map> DiffElementsBy(const Map& newDictionary, const Map& oldDictionary, const auto& selector,
                                   Comparer comparer = {}) {
    DictionaryDiff<Map> diff;
    // Order is not compared: for an insertion-ordered map, {a, b} against {b, a} with equal values
    // gives an empty diff.
    for (const auto& [key, oldValue] : oldDictionary) {
        const auto entry = newDictionary.find(key);
        if (entry == newDictionary.end()) {
            diff.elementsRemoved.push_back({key, oldValue});
        } else if (!comparer(std::invoke(selector, oldValue), std::invoke(selector, entry->second))) {
            diff.elementsReplaced.push_back({key, oldValue, entry->second});
        }
    }
    for (const auto& [key, newValue] : newDictionary) {
        if (!oldDictionary.contains(key)) {
            diff.elementsAdded.push_back({key, newValue});
        }
    }
    return diff;
}

template <class Map, class Comparer = std::equal_to<>>
DictionaryDiff<Map> DiffElements(const Map& newDictionary, const Map& oldDictionary, Comparer comparer = {}) {
    return DiffElementsBy(newDictionary, oldDictionary, std::identity{}, comparer);
}

template <class Map>
void ApplyDiff(Map& dictionary, const DictionaryDiff<Map>& diff) {
    // Erasing a missing key does nothing. Removals come first, so a key that is both removed and
    // added does not count as a duplicate below.
    for (const auto& element : diff.elementsRemoved) {
        dictionary.erase(element.key);
    }
    for (const auto& element : diff.elementsAdded) {
        if (!dictionary.emplace(element.key, element.value).second) {
            throw std::invalid_argument("The diff adds a key that the dictionary already has");
        }
    }
    // A key that is missing here is inserted rather than rejected.
    for (const auto& element : diff.elementsReplaced) {
        dictionary.insert_or_assign(element.key, element.newValue);
    }
}

} // namespace DictionaryExtensions

} // namespace KorvelUtilities::Base
