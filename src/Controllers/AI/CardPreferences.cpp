/*
 * Estimates what a market card would bring to a hand by comparing the swatches on which each
 * Element appears. The constructor reduces card and hand to colour sets, and ValueFor then picks
 * the rule that belongs to a Scoring Card's id. Most rules work in steps of one half and lean on a
 * few shared helpers for collecting, pairing and counting new swatches. Nothing changes after
 * construction, so the rules can be asked in any order.
 */
#include "Controllers/AI/CardPreferences.h"

#include "GameModel/Domain/ArtCard/ArtCardEntity.h"
#include "GameModel/Domain/GameConstants.h"
#include "GameModel/Domain/Library/Library.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <utility>

using enum ArtCardIconElement;

namespace {

// Records badges and symbols alike, since only the icon's Element is looked at. HasSymbol goes
// back to the card itself where the difference matters.
void AddElements(const ArtCardModel& card, ColorsPerElement& colors) {
    for (const ColorBand& band : card.icons) {
        for (const ArtCardIcon& icon : band.icons) {
            colors[icon.element].Add(band.color);
        }
    }
}

// Tries each colour of the first set with each of the second, so sets of two and three colours
// give at most six pairs. The test receives the colour from the first set first.
int CountPairs(ColorSet first, ColorSet second, const auto& isPair) {
    int pairs = 0;
    for (const ArtCardColor one : first) {
        for (const ArtCardColor other : second) {
            pairs += isPair(one, other) ? 1 : 0;
        }
    }
    return pairs;
}

float Halves(std::ptrdiff_t count) {
    return 0.5F * static_cast<float>(count);
}

} // namespace

// Keeps a reference to the card's model, so the card must outlive this object. The hand is only
// read here and may be empty, which leaves its sets empty.
CardPreferences::CardPreferences(const ArtCardEntity& card, std::span<const ArtCardEntity* const> hand)
    : card_(card.model) {
    AddElements(card_, onCard_);
    for (const ArtCardEntity* held : hand) {
        AddElements(held->model, inHand_);
        for (const ColorBand& band : held->model.icons) {
            colorsInHand_.Add(band.color);
        }
    }
}

float CardPreferences::ValueFor(const ScoringCardModel& scoringCard) const {
    namespace Cards = Library::ScoringCard;
    // Built once, on the first call, and shared by all objects; the entries are member pointers,
    // so each call supplies its own object.
    static const std::unordered_map<ScoringCardId, float (CardPreferences::*)() const> preferences{
        {Cards::composition().id, &CardPreferences::ValueForComposition},
        {Cards::consistency().id, &CardPreferences::ValueForConsistency},
        {Cards::emphasis().id, &CardPreferences::ValueForEmphasis},
        {Cards::hierarchy().id, &CardPreferences::ValueForHierarchy},
        {Cards::movement().id, &CardPreferences::ValueForMovement},
        {Cards::proportion().id, &CardPreferences::ValueForProportion},
        {Cards::proximity().id, &CardPreferences::ValueForProximity},
        {Cards::repetition().id, &CardPreferences::ValueForRepetition},
        {Cards::space().id, &CardPreferences::ValueForSpace},
        {Cards::style().id, &CardPreferences::ValueForStyle},
        {Cards::symmetry().id, &CardPreferences::ValueForSymmetry},
        {Cards::variety().id, &CardPreferences::ValueForVariety},
    };
    const auto preference = preferences.find(scoringCard.id);
    // A Scoring Card without a rule here is worth 0 and does not sway the choice.
    return preference == preferences.end() ? 0 : std::invoke(preference->second, this);
}

float CardPreferences::ValueForComposition() const {
    // Looks at the colour of the hand's bands, whatever icons they hold. A card with three bands,
    // one of them in a colour the hand already has, is worth 2.
    const auto isExtraColor = [this](const ColorBand& band) { return !colorsInHand_.Contains(band.color); };
    return static_cast<float>(std::ranges::count_if(card_.icons, isExtraColor));
}

float CardPreferences::ValueForConsistency() const {
    const auto isDouble = [](const ColorBand& band) { return band.icons.size() >= 2; };
    // A band with two icons adds a half even if its colour is not new, so one such band in a new
    // colour is worth 1 + 0.5 = 1.5.
    return ValueForComposition() + Halves(std::ranges::count_if(card_.icons, isDouble));
}

float CardPreferences::ValueForEmphasis() const {
    // Both sizes count different swatches with Hue. A hand without Hue gains most from exactly
    // one, a hand with one gains a half from any, and a hand with more prefers a card that has
    // none.
    const int offered = onCard_[Hue].size();
    switch (inHand_[Hue].size()) {
    case 0:
        return offered == 1 ? 1.0F : offered > 1 ? 0.5F : 0.0F;
    case 1:
        return offered > 0 ? 0.5F : 0.0F;
    default:
        return offered == 0 ? 0.5F : 0.0F;
    }
}

float CardPreferences::ValueForHierarchy() const {
    // Having Tone at all is worth a half, and each swatch new to the hand adds one: Tone on two
    // swatches, one of them new, gives 1.5.
    return onCard_[Tone].empty() ? 0 : 0.5F + static_cast<float>(NumberOfNewColors(Tone));
}

float CardPreferences::ValueForMovement() const {
    // Summed term by term: 0.2 is not exact, and the rounding decides ties between cards.
    float value = 0;
    for (const ArtCardIconElement element : GameConstants::allElements) {
        for (const ArtCardColor color : onCard_[element]) {
            // Each swatch of the card earns a half if the hand lacks this Element there, and 0.2
            // for every adjacent swatch where the hand has it. A new swatch with two such
            // neighbours gives 0.5 + 0.2 + 0.2 = 0.9.
            value += inHand_[element].Contains(color) ? 0.0F : 0.5F;
            for (const ArtCardColor held : inHand_[element]) {
                value += GameConstants::AreColorsAdjecent(color, held) ? 0.2F : 0.0F;
            }
        }
    }
    return value;
}

float CardPreferences::ValueForProportion() const {
    int newColors = 0;
    for (const ArtCardIconElement element : GameConstants::allElements) {
        // Counted per Element, so one colour can count several times. Three new places in all give
        // 1.5.
        newColors += NumberOfNewColors(element);
    }
    return Halves(newColors);
}

float CardPreferences::ValueForProximity() const {
    return ValueForPairing(Texture, Tone, /*adjacent=*/true);
}

float CardPreferences::ValueForRepetition() const {
    return ValueForCollecting(Shape);
}

float CardPreferences::ValueForSpace() const {
    return ValueForPairing(Hue, Shape, /*adjacent=*/false);
}

float CardPreferences::ValueForStyle() const {
    return ValueForCollecting(Texture);
}

float CardPreferences::ValueForSymmetry() const {
    using enum ArtCardColor;
    // Each pair is listed both ways round, so the card may supply either side of it.
    constexpr std::array mirrors{std::pair(Red, Purple), std::pair(Purple, Red), std::pair(Yellow, Blue),
                                 std::pair(Blue, Yellow)};
    int chances = 0;
    for (const ArtCardIconElement element : GameConstants::allElements) {
        for (const auto& [color, mirror] : mirrors) {
            const bool completesPair = onCard_[element].Contains(color) && inHand_[element].Contains(mirror);
            chances += completesPair || !inHand_[element].Contains(color) ? 1 : 0;
        }
    }
    return Halves(chances);
}

float CardPreferences::ValueForVariety() const {
    float value = 0;
    for (const ArtCardIconElement element : GameConstants::allElements) {
        if (HasSymbol(element)) {
            // The card must show a real symbol, but on the hand's side a badge of the Element is
            // enough to lower the value from 1 to a half.
            value += inHand_[element].empty() ? 1.0F : 0.5F;
        }
    }
    return value;
}

/// For cards that want many of one Element: copies on different swatches can show together.
float CardPreferences::ValueForCollecting(ArtCardIconElement element) const {
    if (onCard_[element].empty()) {
        return 0;
    }
    // The 1 rewards having the Element at all, even with an empty hand. If the card has it on two
    // swatches and the hand on one of those, one pair differs and the result is (1 + 1) / 2 = 1.
    return Halves(1 + CountPairs(onCard_[element], inHand_[element], std::not_equal_to{}));
}

/// For cards that want two Elements either next to each other or not.
float CardPreferences::ValueForPairing(ArtCardIconElement first, ArtCardIconElement second, bool adjacent) const {
    if (onCard_[first].empty() && onCard_[second].empty()) {
        return 0;
    }
    const auto isPair = [adjacent](ArtCardColor one, ArtCardColor other) {
        return GameConstants::AreColorsAdjecent(one, other) == adjacent;
    };
    // Pairs are sought between card and hand both ways round, then within the card itself. If the
    // card brings only the first Element, on one swatch, and the hand has the second on two
    // fitting swatches, the result is (1 + 2) / 2 = 1.5.
    return Halves(1 + CountPairs(onCard_[first], inHand_[second], isPair) +
                  CountPairs(onCard_[second], inHand_[first], isPair) +
                  CountPairs(onCard_[second], onCard_[first], isPair));
}

/// The swatches on which the card has the Element and the hand does not.
int CardPreferences::NumberOfNewColors(ArtCardIconElement element) const {
    int count = 0;
    for (const ArtCardColor color : onCard_[element]) {
        count += inHand_[element].Contains(color) ? 0 : 1;
    }
    return count;
}

bool CardPreferences::HasSymbol(ArtCardIconElement element) const {
    // Icons are compared whole, type included, so a badge of the same Element does not match.
    const ArtCardIcon symbol{ArtCardIconType::Icon, element};
    return std::ranges::any_of(card_.icons,
                               [&](const ColorBand& band) { return std::ranges::count(band.icons, symbol) > 0; });
}
