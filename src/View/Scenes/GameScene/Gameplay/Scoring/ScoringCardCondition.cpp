/*
 * Turns a card's id and a style into marked-up text and a font size. ForCard finds the card's row
 * in a fixed table, picks the wording and size for the style, and has the tags converted with a
 * picture size derived from the font size. Nothing is kept between calls.
 */
#include "View/Scenes/GameScene/Gameplay/Scoring/ScoringCardCondition.h"

#include "GameModel/Domain/Library/Library.h"
#include "KorvelUtilities/UIKit/Text/TextDecorator.h"
#include "Texts/Texts.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

namespace {

namespace Cards = Library::ScoringCard;
namespace Wording = Texts::ScoringCard::Condition;
using KorvelUtilities::UIKit::TextDecorator::ConvertTags;

struct Typography {
    const ScoringCardModel& (*card)();
    Texts::TextKey text;

    /// By style: small, normal, expanded.
    std::array<float, 3> fontSizes;

    /// The height of the inline pictures, in font sizes.
    float iconScale;

    /// For where the expanded style has room to say more.
    std::optional<Texts::TextKey> expandedText = std::nullopt;
};

// Rows are found by card id, so their order is free, but a card without a row makes ForCard throw.
// The accessors are stored uncalled and run during the search.
constexpr std::array typographies{
    Typography{Cards::composition, Wording::composition, {13, 16, 14}, 2.5f},
    Typography{Cards::consistency, Wording::consistency, {18, 22, 14}, 2},
    Typography{Cards::emphasis, Wording::emphasis, {18, 22, 14}, 2},
    Typography{Cards::hierarchy, Wording::tone_Icon, {18, 22, 14}, 2.5f},
    Typography{Cards::movement, Wording::movement, {13, 16, 14}, 2.5f},
    Typography{Cards::proximity, Wording::proximity, {18, 22, 14}, 2},
    Typography{Cards::proportion, Wording::proportion_short, {18, 22, 12}, 2, Wording::proportion_expanded},
    Typography{Cards::repetition, Wording::repetition, {18, 22, 14}, 3},
    Typography{Cards::space, Wording::space, {12, 15, 14}, 2},
    Typography{Cards::style, Wording::style, {13, 16, 14}, 3},
    Typography{Cards::symmetry, Wording::symmetry_short, {13, 16, 12}, 2.5f, Wording::symmetry_expanded},
    Typography{Cards::variety, Wording::variety, {13, 16, 14}, 2.5f},
};

const Typography& TypographyOf(const ScoringCardId& cardId) {
    const auto* match = std::ranges::find(typographies, cardId, [](const Typography& row) { return row.card().id; });
    if (match == typographies.end()) {
        throw std::out_of_range("There is no Scoring Card " + cardId.ToString());
    }
    return *match;
}

} // namespace

ScoringCardCondition ScoringCardCondition::ForCard(const ScoringCardId& cardId, ScoringCardStyle style) {
    const Typography& typography = TypographyOf(cardId);
    // The style's numeric value is the index, so its enumerators must keep the order small,
    // normal, expanded.
    const float fontSize = typography.fontSizes.at(static_cast<std::size_t>(style));
    const float iconSize = fontSize * typography.iconScale;
    // A row without a longer wording uses its usual text in the expanded style too. Proportion has
    // one: expanded, it takes that text at font size 12 with pictures of 24; in the normal style,
    // the short text at 22 with pictures of 44.
    const Texts::TextKey text =
        style == ScoringCardStyle::Expanded ? typography.expandedText.value_or(typography.text) : typography.text;

    ScoringCardCondition condition{ConvertTags(Texts::Value(text), iconSize), fontSize};
    if (cardId == Cards::hierarchy().id) {
        // The Elements that must be fewer are drawn smaller.
        condition.markup += ConvertTags(Texts::Value(Wording::hue_shape_texture_Icons), 0.6f * iconSize);
    }
    return condition;
}
