#pragma once

#include "Platform/Text/ShapedText.h"
#include "Platform/Text/TextStyle.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Platform {

/// Texts already shaped, by text and style. Shaping is the costly part of a label, and screens built anew, for a new
/// window shape or a new tab, show the same texts again. What it hands out points into the fonts and pictures of the
/// engine that owns it, so it lives in that engine's font library.
///
/// It keeps two generations: when the newer one holds more than `charactersPerGeneration`, it becomes the older one
/// and the oldest is forgotten. A text asked for again moves into the newer one.
class ShapingCache {
public:
    static constexpr std::size_t charactersPerGeneration = 32 * 1024;

    std::shared_ptr<const ShapedText> Shape(const std::string& text, const TextStyle& style);

private:
    struct Key {
        std::string text;
        TextStyle style;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    using Generation = std::unordered_map<Key, std::shared_ptr<const ShapedText>, KeyHash>;

    void Keep(Key key, std::shared_ptr<const ShapedText> shaped);

    Generation newer_;
    Generation older_;
    std::size_t newerCharacters_ = 0;
};

} // namespace Platform
