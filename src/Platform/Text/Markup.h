#pragma once

#include "Platform/Core/Color.h"

#include <string>
#include <vector>

namespace Platform {

struct Sprite;
struct TextStyle;

/// One character or inline picture, with what the tags around it say.
struct StyledCharacter {
    /// Stands for an inline picture.
    static constexpr char32_t objectReplacement = 0xFFFC;

    char32_t value = 0;
    const Sprite* sprite = nullptr;
    std::optional<float> size;
    std::optional<Color> color;
    float verticalOffset = 0;

    /// A share of the font's own line height.
    std::optional<float> lineHeight;
    bool isUnderlined = false;
};

/// Reads the tags unless the style has rich text off.
std::vector<StyledCharacter> ParseMarkup(std::string_view text, const TextStyle& style);

/// Markup in which nothing of `text` can act as a tag.
std::string EscapeMarkup(std::string_view text);

} // namespace Platform
