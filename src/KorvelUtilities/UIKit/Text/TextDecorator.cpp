/*
 * Rewrites markup in two passes: colour tags by regular expression, then sprite keys by plain
 * search. ConvertTags chains both, so keys inside coloured text are still replaced. Both passes
 * build strings and keep no state between calls except the compiled pattern.
 */
#include "KorvelUtilities/UIKit/Text/TextDecorator.h"

#include "KorvelUtilities/Bundle/BundleTextSprite.h"
#include "KorvelUtilities/EngineCore/ColorUtilities.h"
#include "KorvelUtilities/Logging/KVLog.h"
#include "KorvelUtilities/UIKit/Text/RichTextTag.h"

#include <re2/re2.h>

#include <utility>

namespace KorvelUtilities::UIKit::TextDecorator {

namespace {

using Sprite = Bundle::BundleTextSprite;

// Each key includes both braces, so "{swatch_blue}" cannot match inside "{swatch_blue_small}" and
// the order of entries does not matter.
constexpr std::pair<std::string_view, Sprite> spriteMap[] = {
    {"{elements_big}", Sprite::elements_big},
    {"{elements_small}", Sprite::elements_small},
    {"{hue_icon}", Sprite::hue_icon},
    {"{shape_icon}", Sprite::shape_icon},
    {"{texture_icon}", Sprite::texture_icon},
    {"{tone_icon}", Sprite::tone_icon},
    {"{swatch_blue}", Sprite::swatch_blue},
    {"{swatch_green}", Sprite::swatch_green},
    {"{swatch_purple}", Sprite::swatch_purple},
    {"{swatch_red}", Sprite::swatch_red},
    {"{swatch_yellow}", Sprite::swatch_yellow},
    {"{swatch_texture}", Sprite::swatch_texture},
    {"{swatch_tone}", Sprite::swatch_tone},
    {"{swatch_blue_small}", Sprite::swatch_blue_small},
    {"{swatch_purple_small}", Sprite::swatch_purple_small},
    {"{swatch_red_small}", Sprite::swatch_red_small},
    {"{swatch_yellow_small}", Sprite::swatch_yellow_small},
    {"{inspiration_token}", Sprite::inspiration_token},
    {"{red_ribbon}", Sprite::red_ribbon},
    {"{green_ribbon}", Sprite::green_ribbon},
    {"{blue_ribbon}", Sprite::blue_ribbon},
    {"{purple_ribbon}", Sprite::purple_ribbon},
    {"{silver_ribbon}", Sprite::silver_ribbon},
};

// The size tag goes inside and the offset tag around it. An absent value adds no tag, whereas a
// value of 0 still does.
std::string TagFor(Sprite sprite, std::optional<float> size, std::optional<float> verticalOffset) {
    const std::string sized = size ? RichTextTag::Size(sprite.tag(), *size) : sprite.tag();
    return verticalOffset ? RichTextTag::VOffset(sized, *verticalOffset) : sized;
}

} // namespace

std::string ConvertTags(const std::string& text, std::optional<float> spriteSize,
                        std::optional<float> spriteVerticalOffset) {
    return ConvertSprites(ConvertColorTags(text), spriteSize, spriteVerticalOffset);
}

std::string ConvertColorTags(const std::string& text) {
    // Consume matches only at the start of the rest, so the first group must take the text before
    // the tag. Its (?s) lets that text span lines; the name and the inner text may not contain a
    // line break.
    static const RE2 nextColorTag("((?s).*?)<c=(.+?)>(.+?)</c>");
    re2::StringPiece rest(text);
    std::string converted;
    std::string before;
    std::string name;
    std::string inner;
    while (RE2::Consume(&rest, nextColorTag, &before, &name, &inner)) {
        // For "a<c=red>b</c>c", before is "a", name is "red", inner is "b" and the rest is "c".
        Logging::KVLog::LogError("UndefinedColorMapping", "Mapping not defined for color with name " + name);
        converted += before + RichTextTag::Color(inner, EngineCore::HashtagColorCode(Platform::Color::white));
    }
    // Whatever follows the last match is kept unchanged, which is the whole text if nothing
    // matched.
    return converted.append(rest.data(), rest.size());
}

std::string ConvertSprites(std::string text, std::optional<float> spriteSize,
                           std::optional<float> spriteVerticalOffset) {
    for (const auto& [key, sprite] : spriteMap) {
        // The search resumes at the start of the inserted tag, so a tag must not contain its own
        // key, or the loop would not end.
        for (auto position = text.find(key); position != std::string::npos; position = text.find(key, position)) {
            text.replace(position, key.size(), TagFor(sprite, spriteSize, spriteVerticalOffset));
        }
    }
    return text;
}

} // namespace KorvelUtilities::UIKit::TextDecorator
