/*
 * Helpers for optional text, code points and signed numbers. A missing value is an ordinary input:
 * it counts as empty text and as no digit. The digit test first encodes its code point, because
 * RE2 matches over UTF-8 text.
 */
#include "KorvelUtilities/Base/System/StringExtensions.h"

#include <fmt/format.h>
#include <re2/re2.h>

#include <cstdint>

namespace KorvelUtilities::Base {

namespace {

std::string Utf8Of(char32_t character) {
    if (character < 0x80) {
        return {static_cast<char>(character)};
    }
    const int trailingBytes = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The shift leaves the lead byte's run of high bits: for two trailing bytes, 0xFF80 >> 2 is
    // 0x3FE0, of which the cast keeps 0xE0.
    const std::uint32_t leadMark = 0xFF80U >> trailingBytes;
    std::string text{static_cast<char>(leadMark | (character >> (6 * trailingBytes)))};
    for (int i = trailingBytes - 1; i >= 0; --i) {
        text += static_cast<char>(0x80 | ((character >> (6 * i)) & 0x3F));
    }
    return text;
}

} // namespace

bool StringExtensions::IsNullOrEmpty(const std::optional<std::string>& text) {
    return !text || text->empty();
}

std::string StringExtensions::ReplaceFirst(std::string text, std::string_view oldValue, std::string_view newValue) {
    if (const auto position = text.find(oldValue); position != std::string::npos) {
        text.replace(position, oldValue.size(), newValue);
    }
    return text;
}

bool CharExtensions::IsDigit(std::optional<char32_t> character) {
    static const RE2 decimalDigit(R"(\p{Nd})");
    constexpr char32_t lastCodePoint = 0x10FFFF;
    // The range is tested before the encoding, since Utf8Of does not check it.
    return character && *character <= lastCodePoint && RE2::FullMatch(Utf8Of(*character), decimalDigit);
}

std::string IntExtensions::ToSignedString(int value) {
    return value == 0 ? "0" : fmt::format("{:+}", value);
}

} // namespace KorvelUtilities::Base
