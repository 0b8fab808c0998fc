#pragma once

#include <optional>
#include <string>

/// Turns the short markup of the game's texts into label markup.
namespace KorvelUtilities::UIKit::TextDecorator {

std::string ConvertTags(const std::string& text, std::optional<float> spriteSize = std::nullopt,
                        std::optional<float> spriteVerticalOffset = std::nullopt);

/// Converts "<c=name>text</c>". No colour has a name so far, so each is logged and drawn white.
std::string ConvertColorTags(const std::string& text);

/// Converts keys such as "{inspiration_token}" to inline pictures. Other text in braces stays.
std::string ConvertSprites(std::string text, std::optional<float> spriteSize = std::nullopt,
                           std::optional<float> spriteVerticalOffset = std::nullopt);

} // namespace KorvelUtilities::UIKit::TextDecorator
