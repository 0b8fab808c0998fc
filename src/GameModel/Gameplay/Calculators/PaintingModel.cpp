/*
 * Works out which icons remain visible when the cards of a painting lie on top of each other. The
 * lookups all rest on VisibleBand, which picks one card's band for a swatch; the other functions
 * sort or filter its icons by type and gather them for one swatch or for the whole painting.
 * SymbolsOnPainting produces the colour sets that scoring counts, and the others return lists,
 * optionals or maps.
 */
#include "GameModel/Gameplay/Calculators/PaintingModel.h"

#include "GameModel/Domain/ArtCard/ArtCardEntity.h"

#include <span>

namespace PaintingModel {

namespace {

// Walks from the back of artCards, which is the top of the pile, and stops at the first band of
// this colour. Lower bands are therefore hidden, not merged, even if the upper one has no icons.
// Null cards are skipped. The span refers to the card's own data, so it must not outlive the card.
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

template <class Value>
PerColor<Value> ForEachColor(const PaintingState& painting, Value (*lookAt)(const PaintingState&, ArtCardColor)) {
    PerColor<Value> values;
    for (const ArtCardColor color : GameConstants::artCardColorsInOrder) {
        values.emplace(color, lookAt(painting, color));
    }
    return values;
}

} // namespace

VisibleSymbols SymbolsOnPainting(const PaintingState& painting) {
    VisibleSymbols symbols;
    for (const ArtCardColor color : GameConstants::artCardColorsInOrder) {
        for (const ArtCardIcon& icon : VisibleBand(painting, color)) {
            // Has to be a reference, or the Add below would change a copy. Whatever is not of type
            // Icon is filed under badges.
            ColorsPerElement& kind = icon.type == ArtCardIconType::Icon ? symbols.elements : symbols.badges;
            kind[icon.element].Add(color);
            symbols.activeColors.Add(color);
        }
    }
    return symbols;
}

ColorsPerElement ColorsPerElementOnPainting(const PaintingState& painting) {
    return SymbolsOnPainting(painting).elements;
}

std::vector<ArtCardIcon> IconsOnPaintingForColor(const PaintingState& painting, ArtCardColor color) {
    std::vector<ArtCardIcon> icons;
    for (const ArtCardIcon& icon : VisibleBand(painting, color)) {
        if (icon.type == ArtCardIconType::Icon) {
            icons.push_back(icon);
        }
    }
    return icons;
}

std::vector<ArtCardIconElement> ElementsOnPaintingForColor(const PaintingState& painting, ArtCardColor color) {
    std::vector<ArtCardIconElement> elements;
    for (const ArtCardIcon& icon : IconsOnPaintingForColor(painting, color)) {
        elements.push_back(icon.element);
    }
    return elements;
}

std::optional<ArtCardIcon> BadgeOnPaintingForColor(const PaintingState& painting, ArtCardColor color) {
    const std::span<const ArtCardIcon> band = VisibleBand(painting, color);
    // A badge is reported when it is the sole icon of its band; next to another icon it yields
    // nullopt.
    if (band.size() == 1 && band.front().type == ArtCardIconType::Badge) {
        return band.front();
    }
    return std::nullopt;
}

PerColor<std::vector<ArtCardIconElement>> AllElementsOnPaintingPerColor(const PaintingState& painting) {
    return ForEachColor(painting, ElementsOnPaintingForColor);
}

PerColor<std::optional<ArtCardIcon>> AllBadgesOnPaintingPerColor(const PaintingState& painting) {
    return ForEachColor(painting, BadgeOnPaintingForColor);
}

// Joins the swatches' lists without removing repeats, so an Element shown in two swatches appears
// twice.
std::vector<ArtCardIconElement> AllElementsOnPainting(const PaintingState& painting) {
    std::vector<ArtCardIconElement> elements;
    for (const auto& [color, shown] : AllElementsOnPaintingPerColor(painting)) {
        elements.insert(elements.end(), shown.begin(), shown.end());
    }
    return elements;
}

std::vector<ArtCardIcon> BadgesOnPainting(const PaintingState& painting) {
    std::vector<ArtCardIcon> badges;
    for (const auto& [color, badge] : AllBadgesOnPaintingPerColor(painting)) {
        if (badge) {
            badges.push_back(*badge);
        }
    }
    return badges;
}

} // namespace PaintingModel
