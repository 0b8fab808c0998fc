#include "Platform/Text/TextLayout.h"

#include "Platform/Core/Resources.h"
#include "Platform/Text/Font.h"

#include <algorithm>

namespace Platform {
namespace {

using Character = ShapedText::Character;

/// A box that was given the text's own width must not wrap it over a rounding error.
constexpr float tolerance = 0.01f;

/// The height above the baseline, in ems, on which inline pictures are centred.
constexpr float pictureAxis = 0.34f;
constexpr float underlineDepth = 0.16f;
constexpr float underlineThickness = 0.06f;
constexpr int bisectionSteps = 8;

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;

    /// Less than `end` when the rest gives way to an ellipsis.
    std::size_t shownEnd = 0;

    /// Without the blanks at its end.
    float width = 0;

    /// Below the top of the first line.
    float baseline = 0;
};

struct Paragraph {
    std::vector<Line> lines;
    Vec2 size;
};

/// Sets a text at one size.
class Typesetter {
public:
    Typesetter(const ShapedText& text, const TextStyle& style, float fontSize, float narrowing = 1)
        : text_(text), style_(style), fontSize_(fontSize), narrowing_(narrowing) {}

    Paragraph Break(float width) const {
        std::vector<Line> lines;
        std::size_t begin = 0;
        do {
            lines.push_back(TakeLine(begin, style_.wraps ? width : INFINITY));
            begin = lines.back().end;
            KeepTheLastWordInCompany(lines, width);
        } while (begin < text_.characters.size());

        Paragraph paragraph;
        for (const Line& line : lines) {
            Stack(line, paragraph);
        }
        return paragraph;
    }

    bool Fits(Vec2 box) const {
        const Vec2 size = Break(box.x).size;
        return size.x <= box.x + tolerance && size.y <= box.y + tolerance;
    }

    /// With the first line's top at y = 0.
    TextLayout Place(float width) const {
        Paragraph paragraph = Break(width);
        if (text_.ellipsis) {
            CutOverflow(paragraph, width);
        }
        const float share = static_cast<float>(static_cast<int>(style_.alignment) % 3) / 2;
        TextLayout layout{.bounds = {{(width - paragraph.size.x) * share, -paragraph.size.y}, paragraph.size},
                          .lineCount = static_cast<int>(paragraph.lines.size()),
                          .fontSize = fontSize_};
        layout.caretPositions.resize(text_.characters.size() + 1, width * share);
        layout.characterEdges.resize(text_.characters.size());
        for (const Line& line : paragraph.lines) {
            PlaceLine(line, (width - line.width) * share, layout);
        }
        return layout;
    }

private:
    /// One of a line's characters, or its ellipsis.
    struct Placed {
        const Character* character = nullptr;
        std::size_t index = 0;
        bool isEllipsis = false;
        bool isRightToLeft = false;
    };

    /// The line's characters from the left, as they are read: each run of the other direction, and each inside it, is
    /// turned round. The blanks that end the line, and its ellipsis, go the paragraph's way.
    std::vector<Placed> VisualOrder(const Line& line, const Character* ellipsis) const {
        std::vector<Placed> order;
        std::vector<std::uint8_t> levels;
        const std::size_t ink = InkEnd(line);
        for (std::size_t index = line.begin; index < line.shownEnd; ++index) {
            const Character& character = text_.characters[index];
            order.push_back({&character, index});
            levels.push_back(index < ink ? character.bidiLevel : character.paragraphLevel);
        }
        if (ellipsis) {
            order.push_back({ellipsis, line.shownEnd, true});
            levels.push_back(ellipsis->paragraphLevel);
        }
        for (std::size_t index = 0; index < order.size(); ++index) {
            order[index].isRightToLeft = levels[index] % 2 == 1;
        }
        if (levels.empty()) {
            return order;
        }
        const int highest = *std::ranges::max_element(levels);
        const int lowestOdd = *std::ranges::min_element(levels) | 1;
        for (int level = highest; level >= lowestOdd; --level) {
            for (std::size_t begin = 0; begin < levels.size(); ++begin) {
                std::size_t end = begin;
                while (end < levels.size() && levels[end] >= level) {
                    ++end;
                }
                std::reverse(order.begin() + static_cast<std::ptrdiff_t>(begin),
                             order.begin() + static_cast<std::ptrdiff_t>(end));
                std::reverse(levels.begin() + static_cast<std::ptrdiff_t>(begin),
                             levels.begin() + static_cast<std::ptrdiff_t>(end));
                begin = end;
            }
        }
        return order;
    }

    /// Where the blanks that end the shown part of the line begin.
    std::size_t InkEnd(const Line& line) const {
        std::size_t ink = line.shownEnd;
        while (ink > line.begin && text_.characters[ink - 1].isBlank()) {
            --ink;
        }
        return ink;
    }

    void PlaceLine(const Line& line, float start, TextLayout& layout) const {
        const std::optional<Character> ellipsis =
            line.shownEnd < line.end ? std::optional(EllipsisFor(line)) : std::nullopt;
        const std::vector<Placed> order = VisualOrder(line, ellipsis ? &*ellipsis : nullptr);

        // The line's width leaves out the blanks that end it, which in a paragraph that reads from the right stand
        // at its left.
        Vec2 pen(start, -line.baseline);
        const std::size_t ink = InkEnd(line);
        for (const Placed& placed : order) {
            if (placed.isEllipsis || placed.index < ink || !placed.isRightToLeft) {
                break;
            }
            pen.x -= Advance(*placed.character) + spacing();
        }

        for (const Placed& placed : order) {
            const float advance = Advance(*placed.character);
            const TextLayout::Edges edges{pen.x, pen.x + advance};
            const std::size_t end = placed.isEllipsis ? line.end : placed.index + 1;
            for (std::size_t index = placed.index; index < end; ++index) {
                layout.characterEdges[index] = edges;
                layout.caretPositions[index] = placed.isRightToLeft ? edges.right : edges.left;
            }
            // After the text's last character, wherever the line has put it.
            if (end == text_.characters.size()) {
                layout.caretPositions.back() = placed.isRightToLeft ? edges.left : edges.right;
            }
            PlaceCharacter(*placed.character, pen, layout);
            pen.x += advance + (placed.isEllipsis ? 0 : spacing());
        }
    }

    float spacing() const { return style_.characterSpacing / 100 * fontSize_ * narrowing_; }

    /// A size from a tag shrinks along with an auto-sized text.
    float SizeOf(const Character& character) const {
        const float shrink = style_.autoSize && style_.fontSize > fontSize_ ? fontSize_ / style_.fontSize : 1;
        return character.size ? *character.size * shrink : fontSize_;
    }

    Vec2 EmOf(const Character& character) const {
        return Vec2(character.sprite ? 1 : narrowing_, 1) * (SizeOf(character) * character.sizeFactor);
    }

    float Advance(const Character& character) const { return character.advance * EmOf(character).x; }

    Line TakeLine(std::size_t begin, float width) const {
        std::optional<Line> lastFitting;
        Line line{begin, begin, begin};
        for (float pen = 0; line.end < text_.characters.size();) {
            const Character& character = text_.characters[line.end++];
            if (!character.isBlank()) {
                line.width = pen + Advance(character);
            }
            pen += Advance(character) + spacing();

            line.shownEnd = line.end;
            if (line.width > width + tolerance && lastFitting) {
                return *lastFitting;
            }
            if (character.breakAfter == ShapedText::Break::Required) {
                break;
            }
            if (character.breakAfter == ShapedText::Break::Allowed) {
                lastFitting = line;
            }
        }
        return line;
    }

    /// The line's part from `begin` to `end`.
    Line Span(std::size_t begin, std::size_t end) const {
        Line line{begin, end, end};
        float pen = 0;
        for (std::size_t index = begin; index < end; ++index) {
            const Character& character = text_.characters[index];
            if (!character.isBlank()) {
                line.width = pen + Advance(character);
            }
            pen += Advance(character) + spacing();
        }
        return line;
    }

    /// Where the line's last word starts: after its last break opportunity, or at its start when it has none.
    std::size_t LastWordStart(const Line& line) const {
        std::size_t start = line.end - 1;
        while (start > line.begin && text_.characters[start - 1].breakAfter != ShapedText::Break::Allowed) {
            --start;
        }
        return start;
    }

    bool EndsAParagraph(const Line& line) const {
        return line.end == text_.characters.size() ||
               text_.characters[line.end - 1].breakAfter == ShapedText::Break::Required;
    }

    /// A word or a picture alone on a paragraph's last line reads as if it had fallen off: the word before it moves
    /// down to it when both fit there and the line above keeps a word of its own.
    void KeepTheLastWordInCompany(std::vector<Line>& lines, float width) const {
        if (lines.size() < 2 || !EndsAParagraph(lines.back())) {
            return;
        }
        Line& above = lines[lines.size() - 2];
        Line& last = lines.back();
        const bool wrapped = text_.characters[above.end - 1].breakAfter == ShapedText::Break::Allowed;
        const std::size_t split = LastWordStart(above);
        if (!wrapped || LastWordStart(last) != last.begin || split == above.begin) {
            return;
        }
        if (const Line joined = TakeLine(split, width); joined.end == last.end) {
            above = Span(above.begin, split);
            last = joined;
        }
    }

    /// Styled like the line's start, so that it is as large as the text it stands for.
    Character EllipsisFor(const Line& line) const {
        Character ellipsis = *text_.ellipsis;
        if (line.begin < text_.characters.size()) {
            const Character& model = text_.characters[line.begin];
            ellipsis.size = model.size;
            ellipsis.color = model.color;
            ellipsis.verticalOffset = model.verticalOffset;
            ellipsis.isUnderlined = model.isUnderlined;
            ellipsis.bidiLevel = ellipsis.paragraphLevel = model.paragraphLevel;
        }
        return ellipsis;
    }

    /// Keeps of each line that is too wide what fits beside an ellipsis, ending on a character that is not blank.
    void CutOverflow(Paragraph& paragraph, float width) const {
        paragraph.size.x = 0;
        for (Line& line : paragraph.lines) {
            if (line.width > width + tolerance) {
                Cut(line, width);
            }
            paragraph.size.x = std::max(paragraph.size.x, line.width);
        }
    }

    void Cut(Line& line, float width) const {
        const float ellipsisWidth = Advance(EllipsisFor(line));
        std::optional<float> keptWidth;
        line.shownEnd = line.begin;
        float pen = 0;
        for (std::size_t index = line.begin; index < line.end; ++index) {
            const Character& character = text_.characters[index];
            const float right = pen + Advance(character);
            if (!character.isBlank()) {
                if (right + spacing() + ellipsisWidth > width + tolerance) {
                    break;
                }
                keptWidth = right;
                line.shownEnd = index + 1;
            }
            pen = right + spacing();
        }
        line.width = (keptWidth ? *keptWidth + spacing() : 0) + ellipsisWidth;
    }

    /// Puts the line below the paragraph's others.
    void Stack(Line line, Paragraph& paragraph) const {
        const Font& font = *text_.font;
        float ascent = font.ascent * fontSize_;
        float descent = font.descent * fontSize_;
        std::optional<float> fixedHeight;
        for (std::size_t index = line.begin; index < line.end; ++index) {
            const Character& character = text_.characters[index];
            const float size = SizeOf(character);
            const float axis = character.verticalOffset + (character.sprite ? pictureAxis * fontSize_ : 0);
            ascent = std::max(ascent, size * (character.sprite ? 0.5f : font.ascent) + axis);
            descent = std::max(descent, size * (character.sprite ? 0.5f : font.descent) - axis);
            fixedHeight = character.lineHeight;
        }

        const float gap = style_.lineSpacing / 100 * fontSize_;
        if (paragraph.lines.empty()) {
            line.baseline = ascent;
        } else if (fixedHeight) {
            line.baseline =
                paragraph.lines.back().baseline + *fixedHeight * (font.ascent + font.descent) * fontSize_ + gap;
        } else {
            line.baseline = paragraph.size.y + ascent + gap;
        }
        paragraph.size = {std::max(paragraph.size.x, line.width), line.baseline + descent};
        paragraph.lines.push_back(line);
    }

    void PlaceCharacter(const Character& character, Vec2 pen, TextLayout& layout) const {
        const Vec2 em = EmOf(character);
        pen.y += character.verticalOffset;
        for (const auto& glyph : character.glyphs) {
            const Vec2 position = pen + glyph.offset * em;
            if (const Sprite* sprite = character.sprite) {
                const Vec2 corner = position + Vec2(0, pictureAxis * fontSize_ - em.y / 2);
                layout.pictures.push_back({sprite, {corner, sprite->size * (em.y / sprite->size.y)}});
            } else if (!character.isBlank()) {
                layout.glyphs.push_back({character.face, glyph.id, character.embolden, position, em, character.color});
            }
        }
        if (character.isUnderlined) {
            const Vec2 size(Advance(character) + spacing(), underlineThickness * fontSize_);
            layout.underlines.push_back({{pen - Vec2(0, underlineDepth * fontSize_), size}, character.color});
        }
    }

    const ShapedText& text_;
    const TextStyle& style_;
    float fontSize_;
    float narrowing_;
};

/// The largest value from `low` to `high` that fits, or `low` when none does.
template <class Fits>
float LargestThatFits(float low, float high, Fits fits) {
    if (fits(high)) {
        return high;
    }
    for (int step = 0; step < bisectionSteps; ++step) {
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

Typesetter ChooseSize(const ShapedText& text, const TextStyle& style, Vec2 box) {
    if (!style.autoSize) {
        return {text, style, style.fontSize};
    }
    const float narrowest = 1 - style.maxNarrowingPercent / 100;
    const float size =
        LargestThatFits(std::min(style.fontSizeMin, style.fontSizeMax), style.fontSizeMax,
                        [&](float value) { return Typesetter(text, style, value, narrowest).Fits(box); });

    // Narrowing is no cure for a box that is lower than one line.
    const Vec2 reached = Typesetter(text, style, size, narrowest).Break(box.x).size;
    const Vec2 room(box.x, std::max(box.y, reached.y));
    const float narrowing =
        LargestThatFits(narrowest, 1.f, [&](float value) { return Typesetter(text, style, size, value).Fits(room); });
    return {text, style, size, narrowing};
}

/// The y halfway between the lowest and the highest ink.
float MiddleOfInk(const TextLayout& layout) {
    std::optional<Rect> ink;
    const auto include = [&ink](const Rect& rect) { ink = ink ? ink->Union(rect) : rect; };
    for (const auto& glyph : layout.glyphs) {
        const Rect bounds = glyph.face->GlyphBounds(glyph.id);
        include({glyph.pen + bounds.origin * glyph.size, bounds.size * glyph.size});
    }
    for (const auto& picture : layout.pictures) {
        include(picture.rect);
    }
    return ink.value_or(layout.bounds).center().y;
}

void MoveUp(TextLayout& layout, float distance) {
    layout.bounds.origin.y += distance;
    for (auto& glyph : layout.glyphs) {
        glyph.pen.y += distance;
    }
    for (auto& picture : layout.pictures) {
        picture.rect.origin.y += distance;
    }
    for (auto& underline : layout.underlines) {
        underline.rect.origin.y += distance;
    }
}

} // namespace

TextLayout TextLayout::Arrange(const ShapedText& text, const TextStyle& style, Vec2 boxSize) {
    if (!text.font) {
        return {.caretPositions = {0}};
    }
    TextLayout layout = ChooseSize(text, style, boxSize).Place(boxSize.x);
    if (style.alignment <= TextAlignment::TopRight) {
        MoveUp(layout, boxSize.y);
    } else if (style.alignment <= TextAlignment::Right) {
        MoveUp(layout, boxSize.y / 2 - layout.bounds.center().y);
    } else {
        MoveUp(layout, boxSize.y / 2 - MiddleOfInk(layout));
    }
    return layout;
}

Vec2 TextLayout::Measure(const ShapedText& text, const TextStyle& style, float wrapWidth) {
    if (text.characters.empty()) {
        return {};
    }
    return Typesetter(text, style, style.autoSize ? style.fontSizeMax : style.fontSize).Break(wrapWidth).size;
}

} // namespace Platform
