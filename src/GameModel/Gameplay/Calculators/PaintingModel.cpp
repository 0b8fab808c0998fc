#include "GameModel/Gameplay/Calculators/PaintingModel.h"

#include "GameModel/Domain/ArtCard/ArtCardEntity.h"

#include <span>

namespace PaintingModel {

namespace {

std::span<const ArtCardIcon> VisibleBand(const PaintingState& painting, ArtCardColor color) {
    for (auto card = painting.artCards.rbegin(); card != painting.artCards.rend(); ++card) {
        if (*card == nullptr) {
            continue;
        }
        for (const ColorBand& band : (*card)->model.icons) {
            if (band.color == color) {
                return band.icons;
            }
        }
    }
    return {};
}

} // namespace

VisibleSymbols SymbolsOnPainting(const PaintingState& painting) {
    VisibleSymbols symbols;
    for (const ArtCardColor color : GameConstants::artCardColorsInOrder) {
        for (const ArtCardIcon& icon : VisibleBand(painting, color)) {
            ColorsPerElement& kind = icon.type == ArtCardIconType::Icon ? symbols.elements : symbols.badges;
            kind[icon.element].Add(color);
            symbols.activeColors.Add(color);
        }
    }
    return symbols;
}

std::vector<ArtCardIconElement> ElementsOnPaintingForColor(const PaintingState& painting, ArtCardColor color) {
    std::vector<ArtCardIconElement> elements;
    for (const ArtCardIcon& icon : VisibleBand(painting, color)) {
        if (icon.type == ArtCardIconType::Icon) {
            elements.push_back(icon.element);
        }
    }
    return elements;
}

std::optional<ArtCardIcon> BadgeOnPaintingForColor(const PaintingState& painting, ArtCardColor color) {
    const std::span<const ArtCardIcon> band = VisibleBand(painting, color);
    if (band.size() == 1 && band.front().type == ArtCardIconType::Badge) {
        return band.front();
    }
    return std::nullopt;
}

std::vector<ArtCardIconElement> AllElementsOnPainting(const PaintingState& painting) {
    std::vector<ArtCardIconElement> elements;
    for (const ArtCardColor color : GameConstants::artCardColorsInOrder) {
        const std::vector<ArtCardIconElement> shown = ElementsOnPaintingForColor(painting, color);
        elements.insert(elements.end(), shown.begin(), shown.end());
    }
    return elements;
}

std::vector<ArtCardIcon> BadgesOnPainting(const PaintingState& painting) {
    std::vector<ArtCardIcon> badges;
    for (const ArtCardColor color : GameConstants::artCardColorsInOrder) {
        if (const std::optional<ArtCardIcon> badge = BadgeOnPaintingForColor(painting, color)) {
            badges.push_back(*badge);
        }
    }
    return badges;
}

} // namespace PaintingModel
