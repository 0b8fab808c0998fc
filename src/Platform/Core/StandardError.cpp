#include "Platform/Core/StandardError.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>

namespace Platform {
namespace {

constexpr std::array<std::pair<char32_t, char32_t>, 6> formattingRanges{{
    {0x061C, 0x061C}, // the Arabic letter mark
    {0x200E, 0x200F}, // left-to-right and right-to-left marks
    {0x2028, 0x2029}, // line and paragraph separators
    {0x202A, 0x202E}, // embeddings and overrides
    {0x2066, 0x2069}, // isolates
    {0xFEFF, 0xFEFF}, // the byte-order mark
}};

/// What a terminal would obey rather than show: C0 and C1 controls, and the marks that reorder or break a line.
bool IsControl(char32_t codePoint) {
    if (codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0)) {
        return true;
    }
    for (const auto& [first, last] : formattingRanges) {
        if (codePoint >= first && codePoint <= last) {
            return true;
        }
    }
    return false;
}

/// The code point that begins the text, and its length in bytes, unless the text begins with no well-formed one.
std::optional<std::pair<char32_t, std::size_t>> DecodeFirst(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) {
        return std::pair{char32_t{lead}, std::size_t{1}};
    }
    const std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || text.size() < length) {
        return std::nullopt;
    }
    char32_t codePoint = lead & (0x7FU >> length);
    for (std::size_t index = 1; index < length; ++index) {
        const auto next = static_cast<unsigned char>(text[index]);
        if ((next & 0xC0U) != 0x80) {
            return std::nullopt;
        }
        codePoint = codePoint << 6U | (next & 0x3FU);
    }
    // Overlong forms, surrogates and what lies beyond Unicode.
    constexpr std::array<char32_t, 5> leastForLength{0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < leastForLength[length] || (codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) {
        return std::nullopt;
    }
    return std::pair{codePoint, length};
}

std::string Escaped(const char* format, unsigned value) {
    std::array<char, 16> text{};
    const int length = std::snprintf(text.data(), text.size(), format, value);
    return {text.data(), static_cast<std::size_t>(length)};
}

} // namespace

std::string ShownOnATerminal(std::string_view line) {
    std::string shown;
    while (!line.empty()) {
        const auto decoded = DecodeFirst(line);
        if (!decoded) {
            shown += Escaped("\\x%02x", static_cast<unsigned char>(line.front()));
            line.remove_prefix(1);
            continue;
        }
        const auto [codePoint, length] = *decoded;
        if (codePoint == '\n' || codePoint == '\r') {
            shown += ' ';
        } else if (!IsControl(codePoint)) {
            shown += line.substr(0, length);
        } else {
            shown += Escaped(codePoint < 0x80 ? "\\x%02x" : "\\u%04x", static_cast<unsigned>(codePoint));
        }
        line.remove_prefix(length);
    }
    return shown;
}

void SayOnStandardError(std::string_view line) {
    const std::string text =
        ShownOnATerminal(std::string(program_invocation_short_name) + ": ") + ShownOnATerminal(line) + '\n';
    // In one call wherever the system allows, so that the lines of several threads do not mix.
    for (std::string_view rest = text; !rest.empty();) {
        const auto count = ::write(STDERR_FILENO, rest.data(), rest.size());
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return;
        }
        rest.remove_prefix(static_cast<std::size_t>(count));
    }
}

} // namespace Platform
