/*
 * Converts between UTF-8 bytes and code points. Decoding takes one code point at a time off the
 * front of a view, and `Prefix` uses that to stop early. Malformed input never fails: it yields
 * replacement characters, which count towards lengths and prefixes like other code points.
 */
#include "Platform/Core/Utf8.h"

#include <array>
#include <bit>

namespace Platform::Utf8 {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

/// The smallest code point that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> firstOfLength{0, 0x80, 0x800, 0x10000};

// Needs a non-empty view, and removes at least one byte from it, so the callers' loops end. The
// run of leading one bits in the first byte gives the sequence's length.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    // One leading bit marks a continuation byte with no lead before it; more than four fit no
    // valid sequence.
    if (length == 1 || length > 4) {
        return replacementCharacter;
    }

    // The mask keeps the lead's payload: for E2 82 AC, 0x7F >> 3 leaves 2, and the two later bytes
    // make it 0x82 and then 0x20AC.
    char32_t value = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks a sequence stays in the view and is decoded afresh: E2 82 41 gives
        // U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) {
            return replacementCharacter;
        }
        value = (value << 6) | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool isSurrogate = value >= 0xD800 && value <= 0xDFFF;
    return value < firstOfLength[length - 1] || value > 0x10FFFF || isSurrogate ? replacementCharacter : value;
}

} // namespace

std::u32string Decode(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) {
        codePoints += TakeCodePoint(text);
    }
    return codePoints;
}

std::string Encode(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t value : codePoints) {
        int trailing = 3;
        while (value < firstOfLength[trailing]) {
            --trailing;
        }
        // The shifted pattern's low byte holds the length marker: two trailing bytes give 0x3FE0,
        // which the cast cuts to 0xE0. U+20AC thus becomes E2 82 AC.
        const unsigned leadBits = trailing == 0 ? 0 : 0xFF80u >> trailing;
        text += static_cast<char>(leadBits | (value >> (6 * trailing)));
        while (trailing-- > 0) {
            text += static_cast<char>(0x80 | ((value >> (6 * trailing)) & 0x3F));
        }
    }
    return text;
}

std::size_t Length(std::string_view text) {
    return Decode(text).size();
}

std::string Prefix(std::string_view text, std::size_t count) {
    std::u32string codePoints;
    while (!text.empty() && codePoints.size() < count) {
        codePoints += TakeCodePoint(text);
    }
    return Encode(codePoints);
}

} // namespace Platform::Utf8
