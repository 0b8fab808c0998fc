/*
 * Splits both versions at the dots into numbers and compares these from left to right, so "1.9" is
 * lower than "1.10".
 */
#include "KorvelUtilities/BGEngine/Controllers/Server/User/AppVersion.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace KorvelUtilities::BGEngine::AppVersion {

namespace {

// Nothing when a component is empty, signed, too large or not all digits. The loop also runs with
// `start` at the end of the text, so "1." and "" are rejected for an empty last component.
std::optional<std::vector<unsigned>> Parse(std::string_view text) {
    std::vector<unsigned> components;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('.', start), text.size());
        const auto [stop, error] = std::from_chars(text.data() + start, text.data() + end, components.emplace_back());
        if (error != std::errc() || stop != text.data() + end) {
            return std::nullopt;
        }
        start = end + 1;
    }
    return components;
}

} // namespace

bool IsLower(std::string_view version, std::string_view other) {
    const auto left = Parse(version);
    const auto right = Parse(other);
    return left && right && *left < *right;
}

} // namespace KorvelUtilities::BGEngine::AppVersion
