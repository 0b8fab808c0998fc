/*
 * Lookup and filtering helpers for any map with the standard iterator interface, reporting a
 * missing entry as an empty optional instead of throwing.
 */
#pragma once

#include <algorithm>
#include <iterator>
#include <optional>

namespace KorvelUtilities::Base {
inline namespace DictionaryExtensions {

// The result is a copy, so changing it leaves the dictionary as it was.
template <class Map>
std::optional<typename Map::mapped_type> TryGetValue(const Map& dictionary, const typename Map::key_type& key) {
    const auto entry = dictionary.find(key);
    if (entry == dictionary.end()) {
        return std::nullopt;
    }
    return entry->second;
}

template <class Map>
auto TryGetValueOrDefault(const Map& dictionary, const typename Map::key_type& key,
                          const typename Map::mapped_type& defaultValue) {
    return TryGetValue(dictionary, key).value_or(defaultValue);
}

/// The first key-value pair that `predicate` accepts.
template <class Map>
std::optional<typename Map::value_type> FirstOrNull(const Map& dictionary, const auto& predicate) {
    // The predicate receives the whole pair, unlike the one in `RemoveAll`, and "first" follows
    // the map's own iteration order.
    const auto entry = std::find_if(dictionary.begin(), dictionary.end(), predicate);
    if (entry == dictionary.end()) {
        return std::nullopt;
    }
    return *entry;
}

/// Removes the entries whose value `predicate` accepts.
void RemoveAll(auto& dictionary, const auto& predicate) {
    for (auto entry = dictionary.begin(); entry != dictionary.end();) {
        // `erase` invalidates the iterator it is given, so the loop goes on from the one it
        // returns.
        entry = predicate(entry->second) ? dictionary.erase(entry) : std::next(entry);
    }
}

} // namespace DictionaryExtensions
} // namespace KorvelUtilities::Base
