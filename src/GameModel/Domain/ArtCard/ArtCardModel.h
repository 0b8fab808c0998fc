#pragma once

#include "GameModel/Domain/ArtCard/ArtCardIcon.h"
#include "GameModel/Domain/CardId.h"
#include "Texts/TextKey.h"

#include <array>
#include <vector>

/// Which half of a painting's two-word title a card can supply.
enum class ArtCardTitlePosition { Left, Right };

/// What a card prints on one swatch: one or two different Elements, or a lone badge.
struct ColorBand {
    ArtCardColor color;
    std::vector<ArtCardIcon> icons;
};

/// The fixed description of one Art Card.
struct ArtCardModel {
    ArtCardId id;
    Texts::TextKey titleKey;
    ArtCardTitlePosition titlePosition;
    /// The two swatches that the card covers, the left one first.
    std::array<ColorBand, 2> icons;
};
