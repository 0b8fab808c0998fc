#include "Platform/Text/Label.h"

#include "Platform/Core/Engine.h"
#include "Platform/Core/Resources.h"
#include "Platform/Core/Utf8.h"
#include "Platform/Scene/Painter.h"
#include "Platform/Text/FontLibrary.h"
#include "Platform/Text/TextLayout.h"

namespace Platform {

namespace {
constexpr float italicSlant = 0.2f;
}

/// What was worked out for one text in one style. The label's fields are plain data, so changes are found by comparing.
struct Label::Cache {
    std::string text;
    TextStyle style;
    ShapedText shaped;
    Vec2 boxSize;
    std::optional<TextLayout> layout;

    static Cache& For(const Label& label) {
        const TextStyle& style = label;
        auto& cache = label.cache_;
        if (!cache || cache->text != label.text || cache->style != style) {
            cache = std::make_shared<Cache>(Cache{label.text, style, ShapedText::Shape(label.text, style)});
        }
        return *cache;
    }
};

std::string Label::Literal(std::string_view text) {
    return EscapeMarkup(text);
}

float Label::preferredWidth() const {
    return PreferredSize(INFINITY).x;
}

Vec2 Label::PreferredSize(float wrapWidth) const {
    return TextLayout::Measure(Cache::For(*this).shaped, *this, wrapWidth);
}

std::string Label::visibleText() const {
    std::u32string visible;
    for (const auto& character : ParseMarkup(text, *this)) {
        if (!character.sprite) {
            visible += character.value;
        }
    }
    return Utf8::Encode(visible);
}

const TextLayout& Label::LayoutFor(Vec2 boxSize) const {
    Cache& cache = Cache::For(*this);
    if (!cache.layout || cache.boxSize != boxSize) {
        cache.boxSize = boxSize;
        cache.layout = TextLayout::Arrange(cache.shaped, *this, boxSize);
    }
    return *cache.layout;
}

void Label::Paint(Painter& painter, const Rect& rect) const {
    const TextLayout& placed = LayoutFor(rect.size);
    const auto inBox = [&rect](const Rect& part) { return Rect{rect.origin + part.origin, part.size}; };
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
            const auto [bounds, source] =
                fonts.AtlasFor(*glyph.face)
                    .Find(*glyph.face, glyph.id, glyph.size.y * pixelsPerUnit, glyph.embolden, halo / glyph.size.y);
            Vec2 corner = bounds.origin * glyph.size;
            corner.x += slant * corner.y;
            // A colour glyph keeps its own colours: only the label's alpha reaches it.
            const Color glyphColor = isColor ? Color::white : ink.value_or(glyph.color.value_or(ownColor));
            painter.DrawGlyph(inBox({glyph.pen + corner, bounds.size * glyph.size}), slant, source, glyphColor,
                              isColor);
        }
    };
    if (haloWidth > 0) {
        drawGlyphs(haloWidth, (haloColor * tint).WithAlpha(haloColor.a));
    }
    drawGlyphs(0, std::nullopt);
    for (const auto& underline : placed.underlines) {
        painter.DrawPicture(inBox(underline.rect), nullptr, Painter::wholePicture, underline.color.value_or(ownColor));
    }
    for (const auto& picture : placed.pictures) {
        painter.DrawPicture(inBox(picture.rect), picture.sprite);
    }
}

} // namespace Platform
