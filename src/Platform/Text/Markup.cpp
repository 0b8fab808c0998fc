/*
 * Reads a label's markup into a flat list of characters, each carrying the style that the tags
 * around it give. `Parser` walks the decoded text once: `ApplyTag` either changes a stack of open
 * values or adds a character, and `Add` copies the top of each stack into the new character. A tag
 * it refuses is drawn as written. `EscapeMarkup` is the counterpart, which writes each "<" as a
 * tag that yields it again.
 */
#include "Platform/Text/Markup.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Resources.h"
#include "Platform/Core/Utf8.h"
#include "Platform/Text/FontLibrary.h"
#include "Platform/Text/TextStyle.h"

#include <charconv>

namespace Platform {
namespace {

/// Prints a "<".
constexpr std::string_view lessThanTag = "lt";

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    // The number must fill the text: "12px" and an empty value fail, as does a negative index. The
    // parser accepts "inf" and "nan" for a float, hence the finite test.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool isWhole = error == std::errc() && end == text.data() + text.size();
    return isWhole && std::isfinite(static_cast<double>(value)) ? std::optional(value) : std::nullopt;
}

/// The values of the open tags of one kind.
template <class T>
class TagStack {
public:
    // Returns whether the tag was understood, not whether it changed anything: a closing tag with
    // nothing open is still swallowed. Nested values come back in turn, so
    // "<size=20>a<size=30>b</size>c" gives 20, 30, 20.
    bool Apply(bool isClosing, const std::optional<T>& value) {
        if (isClosing && !values_.empty()) {
            values_.pop_back();
        } else if (!isClosing && value) {
            values_.push_back(*value);
        }
        return isClosing || value;
    }

    std::optional<T> top() const { return values_.empty() ? std::nullopt : std::optional<T>(values_.back()); }

private:
    std::vector<T> values_;
};

class Parser {
public:
    explicit Parser(const TextStyle& style) : style_(style) {}

    std::vector<StyledCharacter> Parse(std::string_view markup) {
        const std::u32string text = Utf8::Decode(markup);
        for (std::size_t index = 0; index < text.size(); ++index) {
            const auto end = style_.richText && text[index] == U'<' ? text.find(U'>', index) : std::u32string::npos;
            // On refusal only the "<" is taken as text and reading goes on right after it. In "a <
            // b <u>c</u>" the first "<" reaches to the ">" of "<u>" and is refused, yet "<u>" is
            // still found.
            if (end != std::u32string::npos && ApplyTag(Utf8::Encode(text.substr(index + 1, end - index - 1)))) {
                index = end;
            } else {
                Add(text[index]);
            }
        }
        // Empties the parser, and its stacks keep unclosed tags, so each one serves a single text.
        return std::move(characters_);
    }

private:
    void Add(char32_t value, const Sprite* sprite = nullptr) {
        characters_.push_back({value, sprite, sizes_.top(), colors_.top(), offsets_.top().value_or(0),
                               lineHeights_.top(), underlines_.top().has_value()});
    }

    /// False for what is no tag of ours.
    bool ApplyTag(std::string_view tag) {
        // Added straight to the output, so it cannot open a tag: "<lt>u>" shows "<u>".
        if (tag == lessThanTag) {
            Add(U'<');
            return true;
        }
        const bool isClosing = tag.starts_with('/');
        tag.remove_prefix(isClosing ? 1 : 0);
        const std::string_view name = tag.substr(0, tag.find('='));
        // "size=20" gives "20". For "u" the start is held to the tag's length, since `substr`
        // throws beyond it.
        const std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));

        if (name == "sprite") {
            // A picture encloses nothing, so "</sprite>" is no tag.
            return !isClosing && AddSprite(ParseNumber<std::size_t>(value));
        }
        if (name == "size") {
            return sizes_.Apply(isClosing, ParseNumber<float>(value));
        }
        if (name == "voffset") {
            return offsets_.Apply(isClosing, ParseNumber<float>(value));
        }
        if (name == "color") {
            return colors_.Apply(isClosing, Color::FromHex(value));
        }
        if (name == "line-height") {
            const auto percent =
                value.ends_with('%') ? ParseNumber<float>(value.substr(0, value.size() - 1)) : std::nullopt;
            // "120%" becomes 1.2; without the percent sign the tag is refused.
            return lineHeights_.Apply(isClosing, percent ? std::optional(*percent / 100) : std::nullopt);
        }
        return tag == "u" && underlines_.Apply(isClosing, true);
    }

    bool AddSprite(std::optional<std::size_t> index) {
        const SpriteAtlas* atlas =
            style_.spriteAtlas ? style_.spriteAtlas : Engine::Current().resources().fonts().defaultSpriteAtlas();
        if (!atlas || !index || *index >= atlas->sprites.size()) {
            return false;
        }
        Add(StyledCharacter::objectReplacement, atlas->sprites[*index]);
        return true;
    }

    const TextStyle& style_;
    std::vector<StyledCharacter> characters_;
    // One stack for each kind, so tags of different kinds may overlap without closing one another.
    TagStack<float> sizes_;
    TagStack<float> offsets_;
    TagStack<float> lineHeights_;
    TagStack<Color> colors_;
    TagStack<bool> underlines_;
};

} // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text, const TextStyle& style) {
    return Parser(style).Parse(text);
}

std::string EscapeMarkup(std::string_view text) {
    std::string markup;
    // Going by bytes is sound in UTF-8, where no byte of a longer character equals "<". "a<b"
    // becomes "a<lt>b"; a ">" needs no escape, as it means nothing without a "<" before it.
    for (const char character : text) {
        markup += character;
        if (character == '<') {
            markup.append(lessThanTag).append(">");
        }
    }
    return markup;
}

} // namespace Platform
