#pragma once

/// The five swatches of a painting, left to right.
enum class ArtCardColor { Red, Yellow, Green, Blue, Purple };

enum class ArtCardIconElement { Hue, Shape, Texture, Tone };

/// An `Icon` is an Element symbol. A `Badge` is not: it earns a silver ribbon for every visible
/// symbol of its Element.
enum class ArtCardIconType { Badge, Icon };

struct ArtCardIcon {
    ArtCardIconType type = ArtCardIconType::Badge;
    ArtCardIconElement element = ArtCardIconElement::Hue;

    bool operator==(const ArtCardIcon&) const = default;
};
