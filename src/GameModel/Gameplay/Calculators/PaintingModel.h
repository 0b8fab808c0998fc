#pragma once

#include "GameModel/Domain/ArtCard/ArtCardIcon.h"
#include "GameModel/Domain/ArtCard/ColorSet.h"
#include "GameModel/State/GameState/PaintingState.h"
#include "KorvelUtilities/Base/Collections/OrderedMap.h"

#include <optional>
#include <vector>

/// Everything that a painting shows, in the form that the counting rules read.
struct VisibleSymbols {
    /// No swatch shows an Element twice, so the size of a set is also the number of symbols.
    ColorsPerElement elements;
    /// The badges, by the Element that they reward.
    ColorsPerElement badges;
    /// The swatches that show anything at all.
    ColorSet activeColors;

    int Count(ArtCardIconElement element) const { return elements[element].size(); }
};

/// What can be seen of a painting: in each swatch, the band of the topmost card that has one there.
/// Lists run over the swatches from left to right.
namespace PaintingModel {

template <class Value>
using PerColor = KorvelUtilities::Base::OrderedMap<ArtCardColor, Value>;

VisibleSymbols SymbolsOnPainting(const PaintingState& painting);
ColorsPerElement ColorsPerElementOnPainting(const PaintingState& painting);

/// The Element symbols alone: a swatch that shows a badge has none.
std::vector<ArtCardIcon> IconsOnPaintingForColor(const PaintingState& painting, ArtCardColor color);
std::vector<ArtCardIconElement> ElementsOnPaintingForColor(const PaintingState& painting, ArtCardColor color);
std::optional<ArtCardIcon> BadgeOnPaintingForColor(const PaintingState& painting, ArtCardColor color);

/// Both have an entry for every swatch.
PerColor<std::vector<ArtCardIconElement>> AllElementsOnPaintingPerColor(const PaintingState& painting);
PerColor<std::optional<ArtCardIcon>> AllBadgesOnPaintingPerColor(const PaintingState& painting);

std::vector<ArtCardIconElement> AllElementsOnPainting(const PaintingState& painting);
std::vector<ArtCardIcon> BadgesOnPainting(const PaintingState& painting);

} // namespace PaintingModel
