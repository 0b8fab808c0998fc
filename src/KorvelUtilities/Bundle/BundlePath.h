#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace KorvelUtilities::Bundle {

/// A resource's path below the resources root, without file extension. It holds its text in
/// place, so that one type serves both the compile-time catalogue and paths put together later.
class BundlePath {
public:
    static constexpr std::size_t capacity = 95;

    constexpr BundlePath(const char* text) { Append(text); }

    constexpr BundlePath operator+(std::string_view suffix) const {
        BundlePath longer = *this;
        longer.Append(suffix);
        return longer;
    }

    constexpr std::string_view text() const { return {characters_, length_}; }
    constexpr operator std::string_view() const { return text(); }

    constexpr bool operator==(const BundlePath&) const = default;

private:
    constexpr void Append(std::string_view suffix) {
        if (suffix.size() > capacity - length_) {
            throw std::length_error("A bundle path is too long");
        }
        for (const char character : suffix) {
            characters_[length_++] = character;
        }
    }

    char characters_[capacity] = {};
    unsigned char length_ = 0;
};

} // namespace KorvelUtilities::Bundle
