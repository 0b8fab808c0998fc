#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace KorvelUtilities::Base {

/// A map that keeps its entries in insertion order, with the interface of the standard maps.
/// It is a vector searched from the front, meant for the handful of entries that seats or active games come to:
/// adding or removing an entry invalidates references to the others.
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;

    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) {
            emplace(key, value);
        }
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    void clear() { entries_.clear(); }

    iterator find(const K& key) { return begin() + IndexOf(key); }
    const_iterator find(const K& key) const { return begin() + IndexOf(key); }
    bool contains(const K& key) const { return find(key) != end(); }

    V& at(const K& key) { return const_cast<V&>(std::as_const(*this).at(key)); }

    const V& at(const K& key) const {
        const auto entry = find(key);
        if (entry == end()) {
            throw std::out_of_range("The map has no such key");
        }
        return entry->second;
    }

    V& operator[](const K& key) {
        const auto entry = find(key);
        return entry != end() ? entry->second : entries_.emplace_back(key, V{}).second;
    }

    /// Appends the entry unless its key is present.
    std::pair<iterator, bool> emplace(K key, V value) {
        if (const auto entry = find(key); entry != end()) {
            return {entry, false};
        }
        entries_.emplace_back(std::move(key), std::move(value));
        return {end() - 1, true};
    }

    /// A key that is already present keeps its place.
    void insert_or_assign(K key, V value) {
        if (const auto entry = find(key); entry != end()) {
            entry->second = std::move(value);
        } else {
            entries_.emplace_back(std::move(key), std::move(value));
        }
    }

    iterator erase(const_iterator entry) { return entries_.erase(entry); }

    std::size_t erase(const K& key) {
        const auto entry = find(key);
        if (entry == end()) {
            return 0;
        }
        entries_.erase(entry);
        return 1;
    }

    std::vector<K> keys() const { return Column(&value_type::first); }
    std::vector<V> values() const { return Column(&value_type::second); }

    /// Equal maps hold equal entries in the same order.
    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    std::ptrdiff_t IndexOf(const K& key) const {
        return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; }) - begin();
    }

    template <class T>
    std::vector<T> Column(T value_type::*column) const {
        std::vector<T> items;
        items.reserve(size());
        for (const auto& entry : entries_) {
            items.push_back(entry.*column);
        }
        return items;
    }

    std::vector<value_type> entries_;
};

} // namespace KorvelUtilities::Base
