/*
 * Turns a label's markup into placed glyphs and draws them in a rectangle. `Cache::For` shapes the
 * text again only when the text or the style differs from what it holds; `LayoutFor` arranges that
 * shaping in a box and keeps the latest result, while `PreferredSize` merely measures it. `Paint`
 * takes the layout, finds each glyph's bitmap in the atlas for its face, and draws halos, glyphs,
 * underlines and pictures in that order, cropping each when the label clips.
 */
#include "Platform/Text/Label.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Resources.h"
#include "Platform/Core/Utf8.h"
#include "Platform/Scene/Painter.h"
#include "Platform/Text/FontLibrary.h"
#include "Platform/Text/TextLayout.h"

namespace Platform {

namespace {

// Sideways shift for each unit of height: a point 10 units above the pen moves by 2.
constexpr float italicSlant = 0.2f;

/// The marks, embeddings and isolates that only steer the reading order.
bool IsDirectionalFormatting(char32_t character) {
    return character == U'\u061C' || character == U'\u200E' || character == U'\u200F' ||
           (character >= U'\u202A' && character <= U'\u202E') || (character >= U'\u2066' && character <= U'\u2069');
}

/// How far, in ems, a clipped label's strokes may reach past its box and lines, as a script's flourishes do.
constexpr float clipAllowance = 0.1f;

/// The part of `drawn` inside `box`, and the part of `source` that it shows; none when nothing is inside.
std::optional<std::pair<Rect, Rect>> Crop(const Rect& drawn, const Rect& source, const Rect& box) {
    const Rect kept = drawn.Intersection(box);
    if (!kept.hasArea()) {
        return std::nullopt;
    }
    // Where a point lies in `drawn`, from 0 to 1 on each axis. The area test above must come
    // first, as it rules out a division by zero. If `drawn` spans x 0 to 10 and the box begins at
    // 4, the share is 0.4, and a source from 0.5 to 0.7 is then read from 0.58.
    const auto share = [&drawn](Vec2 point) {
        return Vec2((point.x - drawn.origin.x) / drawn.size.x, (point.y - drawn.origin.y) / drawn.size.y);
    };
    const Vec2 from = share(kept.origin);
    const Vec2 to = share(kept.max());
    const Vec2 sourceFrom = source.origin + Vec2(source.size.x * from.x, source.size.y * from.y);
    const Vec2 sourceTo = source.origin + Vec2(source.size.x * to.x, source.size.y * to.y);
    return std::pair(kept, Rect::Between(sourceFrom, sourceTo));
}

} // namespace

/// What was worked out for one text in one style. The label's fields are plain data, so changes are found by comparing.
struct Label::Cache {
    std::string text;
    TextStyle style;
    // Depends on the text and style but not on the box, so a resize arranges anew without shaping
    // anew.
    std::shared_ptr<const ShapedText> shaped;
    // The box that `layout` was arranged for; it means nothing while `layout` is empty.
    Vec2 boxSize;
    std::optional<TextLayout> layout;

    static Cache& For(const Label& label) {
        const TextStyle& style = label;
        auto& cache = label.cache_;
        if (!cache || cache->text != label.text || cache->style != style) {
            auto shaped = Engine::Current().resources().fonts().shapings().Shape(label.text, style);
            // A new object, not an update in place, so the layout of the old text goes with it.
            cache = std::make_shared<Cache>(Cache{label.text, style, std::move(shaped)});
        }
        return *cache;
    }
};

// For markup that will be parsed: a label with rich text off shows the escapes as written.
std::string Label::Literal(std::string_view text) {
    return EscapeMarkup(text);
}

float Label::preferredWidth() const {
    // No line is wider than infinity, so only the text's own breaks remain.
    return PreferredSize(INFINITY).x;
}

Vec2 Label::PreferredSize(float wrapWidth) const {
    return TextLayout::Measure(*Cache::For(*this).shaped, *this, wrapWidth);
}

std::string Label::visibleText() const {
    std::u32string visible;
    // Parses the label's own text, not the shaped characters, so capitals made by the style do not
    // appear here. A tag that the parser refuses stays in the result as text.
    for (const auto& character : ParseMarkup(text, *this)) {
        if (!character.sprite && !IsDirectionalFormatting(character.value)) {
            visible += character.value;
        }
    }
    return Utf8::Encode(visible);
}

// Holds one layout, so a call with another size overwrites what an earlier reference points at.
const TextLayout& Label::LayoutFor(Vec2 boxSize) const {
    Cache& cache = Cache::For(*this);
    if (!cache.layout || cache.boxSize != boxSize) {
        cache.boxSize = boxSize;
        cache.layout = TextLayout::Arrange(*cache.shaped, *this, boxSize);
    }
    return *cache.layout;
}

void Label::Paint(Painter& painter, const Rect& rect) const {
    const TextLayout& placed = LayoutFor(rect.size);
    const auto inBox = [&rect](const Rect& part) { return Rect{rect.origin + part.origin, part.size}; };
    // Whatever lies outside the box is cut away, with its part of the picture.
    const Vec2 allowance = Vec2::Uniform(clipAllowance * placed.fontSize);
    const Rect kept = rect.Union(inBox(placed.bounds));
    const Rect clip{kept.origin - allowance, kept.size + allowance * 2};
    const auto clipped = [this, &clip](const Rect& drawn, const Rect& source) {
        return clipsToBox ? Crop(drawn, source, clip) : std::optional(std::pair(drawn, source));
    };
    // Leaves before any atlas lookup, so a label out of sight rasterises no glyphs.
    if (!painter.MayShow(inBox(placed.bounds), placed.fontSize)) {
        return;
    }

    FontLibrary& fonts = Engine::Current().resources().fonts();
    const float pixelsPerUnit = painter.pixelsPerUnit();
    const float slant = HasStyle(fontStyle, FontStyles::Italic) ? italicSlant : 0;
    const Color ownColor = (color * tint).WithAlpha(1);
    painter.IgnoreHue();

    const auto drawGlyphs = [&](float halo, std::optional<Color> ink) {
        for (const auto& glyph : placed.glyphs) {
            const bool isColor = glyph.face->isColor();
            // The atlas wants pixels per em and a halo in ems: at size 20, a halo of 1 unit is
            // 0.05 em.
            const auto [bounds, source] =
                fonts.AtlasFor(*glyph.face)
                    .Find(*glyph.face, glyph.id, glyph.size.y * pixelsPerUnit, glyph.embolden, halo / glyph.size.y);
            Vec2 corner = bounds.origin * glyph.size;
            // Measures the slant from the pen's height, not from the quad's corner: a corner at y
            // = -5 moves by -1, so glyphs of different depths lean about the same line.
            corner.x += slant * corner.y;
            // A colour glyph keeps its own colours: only the label's alpha reaches it.
            const Color glyphColor = isColor ? Color::white : ink.value_or(glyph.color.value_or(ownColor));
            if (const auto part = clipped(inBox({glyph.pen + corner, bounds.size * glyph.size}), source)) {
                painter.DrawGlyph(part->first, slant, part->second, glyphColor, isColor);
            }
        }
    };
    // All halos go down before the first letter, or a glyph's rim would cover the letter before
    // it.
    if (haloWidth > 0) {
        drawGlyphs(haloWidth, (haloColor * tint).WithAlpha(haloColor.a));
    }
    drawGlyphs(0, std::nullopt);
    for (const auto& underline : placed.underlines) {
        if (const auto part = clipped(inBox(underline.rect), Painter::wholePicture)) {
            painter.DrawPicture(part->first, nullptr, part->second, underline.color.value_or(ownColor));
        }
    }
    for (const auto& picture : placed.pictures) {
        if (const auto part = clipped(inBox(picture.rect), Painter::wholePicture)) {
            painter.DrawPicture(part->first, picture.sprite, part->second);
        }
    }
}

} // namespace Platform
