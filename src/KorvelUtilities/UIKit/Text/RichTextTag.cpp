#include "KorvelUtilities/UIKit/Text/RichTextTag.h"

#include <fmt/core.h>

namespace KorvelUtilities::UIKit::RichTextTag {

std::string Wrap(std::string_view text, std::string_view keyword, std::string_view value) {
    return fmt::format("<{0}{1}{2}>{3}</{0}>", keyword, value.empty() ? "" : "=", value, text);
}

std::string Color(std::string_view text, std::string_view hashtagColorCode) {
    return Wrap(text, "color", hashtagColorCode);
}

std::string Size(std::string_view text, float size) {
    return Wrap(text, "size", fmt::format("{}", size));
}

std::string VOffset(std::string_view text, float vOffset) {
    return Wrap(text, "voffset", fmt::format("{}", vOffset));
}

} // namespace KorvelUtilities::UIKit::RichTextTag
