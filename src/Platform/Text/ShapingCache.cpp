/*
 * A lookup tries the newer generation, then the older, and shapes the text only when both miss;
 * the last two paths end in Keep, which alone turns the generations.
 */
#include "Platform/Text/ShapingCache.h"

#include <functional>

namespace Platform {

std::size_t ShapingCache::KeyHash::operator()(const Key& key) const {
    // The text tells almost all keys apart; the style's font and size split what is left, and equality does the rest.
    std::size_t hash = std::hash<std::string>{}(key.text);
    const auto mix = [&hash](std::size_t part) { hash ^= part + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2); };
    mix(std::hash<const Font*>{}(key.style.font));
    mix(std::hash<float>{}(key.style.fontSize));
    mix(static_cast<std::size_t>(key.style.fontWeight));
    return hash;
}

std::shared_ptr<const ShapedText> ShapingCache::Shape(const std::string& text, const TextStyle& style) {
    Key key{text, style};
    if (const auto kept = newer_.find(key); kept != newer_.end()) {
        return kept->second;
    }
    std::shared_ptr<const ShapedText> shaped;
    if (const auto kept = older_.find(key); kept != older_.end()) {
        shaped = std::move(kept->second);
        older_.erase(kept);
    } else {
        shaped = std::make_shared<const ShapedText>(ShapedText::Shape(text, style));
    }
    // The pointer is copied, not moved, because it is still returned below, and the caller's share
    // outlives the entry.
    Keep(std::move(key), shaped);
    return shaped;
}

void ShapingCache::Keep(Key key, std::shared_ptr<const ShapedText> shaped) {
    // Counted before the move below empties the pointer.
    newerCharacters_ += shaped->characters.size();
    newer_.emplace(std::move(key), std::move(shaped));
    // A sum of 32768 stays; 32769 turns the generations, and the text just added goes along into
    // the older one.
    if (newerCharacters_ > charactersPerGeneration) {
        older_ = std::move(newer_);
        // A moved-from map has unspecified contents, so it is emptied explicitly to match the zero
        // count.
        newer_.clear();
        newerCharacters_ = 0;
    }
}

} // namespace Platform
