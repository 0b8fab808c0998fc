/*
 * Packs a set of colours into one unsigned number, a bit for each enum value, so that adding,
 * testing and comparing are single bit operations that also work at compile time. Iteration takes
 * the lowest bit first and thus follows the order of the enum. `ColorsPerElement` is an array of
 * such sets, indexed by the Element's enum value.
 */
#pragma once

#include "GameModel/Domain/ArtCard/ArtCardIcon.h"

#include <array>
#include <bit>
#include <cstddef>
#include <initializer_list>

/// A set of swatches.
class ColorSet {
public:
    constexpr ColorSet() = default;
    constexpr ColorSet(std::initializer_list<ArtCardColor> colors) {
        for (const ArtCardColor color : colors) {
            Add(color);
        }
    }

    constexpr void Add(ArtCardColor color) { bits_ |= Bit(color); }
    constexpr void Remove(ArtCardColor color) { bits_ &= ~Bit(color); }

    constexpr bool Contains(ArtCardColor color) const { return (bits_ & Bit(color)) != 0; }
    // No bit of `other` may be missing here: for 00101 and 00100 the remainder is 0, so the answer
    // is true. The empty set is contained in any set.
    constexpr bool ContainsAll(ColorSet other) const { return (other.bits_ & ~bits_) == 0; }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr int size() const { return std::popcount(bits_); }

    /// Walks the swatches from left to right.
    struct Iterator {
        unsigned remaining;

        // The position of the lowest bit is the colour's enum value: 10100 gives 2, Green. Not to
        // be used at the end, where no bit is left.
        constexpr ArtCardColor operator*() const { return static_cast<ArtCardColor>(std::countr_zero(remaining)); }
        // Clears the lowest bit: 10100 & 10011 leaves 10000. The loop so reaches `end()`, which is
        // 0, after `size()` steps.
        constexpr void operator++() { remaining &= remaining - 1; }
        constexpr bool operator==(const Iterator&) const = default;
    };

    constexpr Iterator begin() const { return {bits_}; }
    constexpr Iterator end() const { return {0}; }

private:
    // Red, value 0, becomes 1, and Purple, value 4, becomes 16.
    static constexpr unsigned Bit(ArtCardColor color) { return 1U << static_cast<unsigned>(color); }

    unsigned bits_ = 0;
};

/// For each of the four Elements, the swatches on which it occurs.
class ColorsPerElement {
public:
    constexpr ColorSet& operator[](ArtCardIconElement element) { return sets_[static_cast<std::size_t>(element)]; }
    constexpr ColorSet operator[](ArtCardIconElement element) const { return sets_[static_cast<std::size_t>(element)]; }

private:
    // One set for each enumerator of `ArtCardIconElement`; a further Element would need a larger
    // array, as the index is not checked.
    std::array<ColorSet, 4> sets_{};
};
