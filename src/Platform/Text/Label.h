#pragma once

#include "Platform/Scene/Graphic.h"
#include "Platform/Text/TextStyle.h"

namespace Platform {

struct TextLayout;

/// Shaped text with inline pictures. What overflows the node's rectangle is drawn all the same, unless the style's
/// `overflow` cuts it or the label clips to its box.
///
/// Tags: `<sprite=N>`, `<size=N>`, `<voffset=N>`, `<color=#RRGGBB>`, `<u>` and `<line-height=N%>`. Anything else is
/// drawn as written.
class Label : public Graphic, public TextStyle {
public:
    /// Markup that draws `text` literally, for putting what a person typed inside a sentence.
    static std::string Literal(std::string_view text);

    /// The width without wrapping. An auto-sized label is measured at its largest size.
    float preferredWidth() const;

    /// The height when wrapped at the node's width, or at the given one.
    float preferredHeight() const { return PreferredSize(width()).y; }
    Vec2 PreferredSize(float wrapWidth) const;

    /// The text as a reader sees it: without tags, pictures, and the characters that only steer the reading order.
    std::string visibleText() const;

    /// Where the glyphs lie in the node's present rectangle. Valid until the text, the style or the size changes.
    const TextLayout& layout() const { return LayoutFor(size()); }

    void Paint(Painter& painter, const Rect& rect) const override;

    std::string text;

    /// A rim of this width, in UI units, drawn behind all the glyphs, so that letters read on a busy picture. Inline
    /// pictures have none.
    float haloWidth = 0;
    Color haloColor = Color::black;

    /// Draws only what lies inside the node's rectangle and the lines, for a text that may come from anywhere, such as
    /// a name. A stroke may reach a tenth of an em beyond them.
    bool clipsToBox = false;

private:
    struct Cache;

    const TextLayout& LayoutFor(Vec2 boxSize) const;

    mutable std::shared_ptr<Cache> cache_;
};

} // namespace Platform
