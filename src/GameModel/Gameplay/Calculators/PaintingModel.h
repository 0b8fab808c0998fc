#pragma once

#include "GameModel/Domain/ArtCard/ArtCardIcon.h"
#include "GameModel/Domain/ArtCard/ColorSet.h"
#include "GameModel/State/GameState/PaintingState.h"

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

VisibleSymbols SymbolsOnPainting(const PaintingState& painting);

std::vector<ArtCardIconElement> ElementsOnPaintingForColor(const PaintingState& painting, ArtCardColor color);
std::optional<ArtCardIcon> BadgeOnPaintingForColor(const PaintingState& painting, ArtCardColor color);

std::vector<ArtCardIconElement> AllElementsOnPainting(const PaintingState& painting);
std::vector<ArtCardIcon> BadgesOnPainting(const PaintingState& painting);

} // namespace PaintingModel
