#pragma once

#include <string>
#include <string_view>

/// Builds the markup that labels understand.
namespace KorvelUtilities::UIKit::RichTextTag {

std::string Wrap(std::string_view text, std::string_view keyword, std::string_view value = {});
std::string Color(std::string_view text, std::string_view hashtagColorCode);
std::string Size(std::string_view text, float size);
std::string VOffset(std::string_view text, float vOffset);

} // namespace KorvelUtilities::UIKit::RichTextTag
