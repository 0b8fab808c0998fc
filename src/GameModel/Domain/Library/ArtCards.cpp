/*
 * Builds the table of art cards once and hands it out as a read-only span. A row names a title and
 * two colour bands, and a band holds either one or two icons or a single badge. The helpers keep a
 * row to one line: they fill in the icon types and derive the card's id and title position from
 * the title's text key. The position of a row is the card's index in the library, and the entities
 * of a game follow the same order.
 */
#include "GameModel/Domain/Library/Library.h"
#include "Texts/Texts.h"

namespace Library::ArtCard {

namespace {

namespace Left = Texts::ArtCard::Title::Left;
namespace Right = Texts::ArtCard::Title::Right;
using enum ArtCardColor;
using enum ArtCardIconElement;

// The symbols keep the order given, so Red with {Shape, Texture} yields a Red band of two entries,
// both of type `Icon`. A band from here never holds a badge.
ColorBand Icons(ArtCardColor color, std::initializer_list<ArtCardIconElement> elements) {
    ColorBand band{color, {}};
    for (const ArtCardIconElement element : elements) {
        band.icons.push_back({ArtCardIconType::Icon, element});
    }
    return band;
}

// The band holds this one badge and no icons beside it.
ColorBand Badge(ArtCardColor color, ArtCardIconElement element) {
    return {color, {{ArtCardIconType::Badge, element}}};
}

// The id is made from the English title, so rewording that text also changes the id, and two cards
// with the same English title would share one.
ArtCardModel Card(const Texts::TextKey& title, const ColorBand& first, const ColorBand& second) {
    // The group of the text key decides the side of the title: a group that ends in exactly "Left"
    // gives `Left`, and anything else falls through to `Right`.
    return {
        .id = ArtCardId::FromText(StringId(idPrefix, title.english)),
        .titleKey = title,
        .titlePosition = title.group.ends_with("Left") ? ArtCardTitlePosition::Left : ArtCardTitlePosition::Right,
        .icons = {first, second},
    };
}

} // namespace

// The table lives in static storage, so callers may keep the span and references into it after the
// call.
std::span<const ArtCardModel> all() {
    // Filled at the first call. The rows run through the ten colour pairs, six cards each, from
    // Red with Yellow to Blue with Purple, which makes 60. The first band is the one further left
    // in the colour order. The array takes its size from the rows, so there is no count to keep in
    // step.
    static const std::array cards{
        Card(Left::precious, Icons(Red, {Shape, Texture}), Badge(Yellow, Tone)),
        Card(Left::peaceful, Icons(Red, {Hue}), Icons(Yellow, {Hue, Tone})),
        Card(Left::heavy, Icons(Red, {Tone}), Icons(Yellow, {Shape, Tone})),
        Card(Left::fragile, Icons(Red, {Shape}), Icons(Yellow, {Hue})),
        Card(Left::heightened, Icons(Red, {Tone}), Icons(Yellow, {Shape})),
        Card(Left::unashamed, Icons(Red, {Texture}), Badge(Yellow, Shape)),
        Card(Left::liberated, Icons(Red, {Hue, Texture}), Icons(Green, {Texture})),
        Card(Left::risky, Badge(Red, Texture), Icons(Green, {Shape, Tone})),
        Card(Left::chosen, Icons(Red, {Shape, Texture}), Icons(Green, {Shape})),
        Card(Left::sudden, Icons(Red, {Tone}), Icons(Green, {Texture})),
        Card(Left::harmonious, Icons(Red, {Hue}), Icons(Green, {Tone})),
        Card(Left::improbable, Icons(Red, {Shape}), Icons(Green, {Hue})),
        Card(Left::deep, Icons(Red, {Hue, Shape}), Icons(Blue, {Shape})),
        Card(Left::forbidden, Badge(Red, Hue), Icons(Blue, {Texture, Tone})),
        Card(Left::melancholy, Icons(Red, {Shape, Tone}), Icons(Blue, {Tone})),
        Card(Left::whimsical, Icons(Red, {Hue}), Icons(Blue, {Texture})),
        Card(Left::imminent, Icons(Red, {Texture}), Icons(Blue, {Shape})),
        Card(Left::fading, Icons(Red, {Texture}), Icons(Blue, {Hue})),
        Card(Left::divine, Icons(Red, {Shape, Tone}), Icons(Purple, {Shape})),
        Card(Left::delicate, Icons(Red, {Hue}), Icons(Purple, {Hue, Texture})),
        Card(Left::vast, Badge(Red, Shape), Icons(Purple, {Hue, Tone})),
        Card(Left::ominous, Icons(Red, {Texture}), Icons(Purple, {Tone})),
        Card(Left::exploring, Icons(Red, {Tone}), Badge(Purple, Hue)),
        Card(Left::illuminated, Icons(Red, {Hue}), Icons(Purple, {Tone})),
        Card(Left::extreme, Icons(Yellow, {Shape, Texture}), Badge(Green, Hue)),
        Card(Left::graceful, Icons(Yellow, {Tone}), Icons(Green, {Hue, Tone})),
        Card(Left::wandering, Icons(Yellow, {Texture, Tone}), Icons(Green, {Texture})),
        Card(Left::masked, Icons(Yellow, {Shape}), Icons(Green, {Shape, Texture})),
        Card(Left::corrupted, Icons(Yellow, {Tone}), Icons(Green, {Shape})),
        Card(Left::innocent, Icons(Yellow, {Hue}), Icons(Green, {Shape})),
        Card(Right::expanse, Icons(Yellow, {Tone}), Icons(Blue, {Texture, Tone})),
        Card(Right::revolution, Icons(Yellow, {Hue}), Icons(Blue, {Hue, Shape})),
        Card(Right::nature, Icons(Yellow, {Hue, Shape}), Badge(Blue, Tone)),
        Card(Right::complexity, Icons(Yellow, {Texture}), Icons(Blue, {Shape})),
        Card(Right::game, Icons(Yellow, {Shape}), Badge(Blue, Texture)),
        Card(Right::obstacle, Icons(Yellow, {Texture}), Icons(Blue, {Tone})),
        Card(Right::anxiety, Icons(Yellow, {Hue, Texture}), Icons(Purple, {Texture})),
        Card(Right::view, Icons(Yellow, {Shape}), Icons(Purple, {Shape, Tone})),
        Card(Right::sanctuary, Icons(Yellow, {Hue}), Icons(Purple, {Hue, Texture})),
        Card(Right::freedom, Icons(Yellow, {Tone}), Icons(Purple, {Shape})),
        Card(Right::darkness, Badge(Yellow, Texture), Icons(Purple, {Hue})),
        Card(Right::trap, Icons(Yellow, {Texture}), Badge(Purple, Shape)),
        Card(Right::escape, Icons(Green, {Shape, Texture}), Icons(Blue, {Texture})),
        Card(Right::curiosity, Badge(Green, Texture), Icons(Blue, {Hue, Tone})),
        Card(Right::pride, Icons(Green, {Hue, Tone}), Icons(Blue, {Hue})),
        Card(Right::beauty, Icons(Green, {Hue}), Icons(Blue, {Shape})),
        Card(Right::surrender, Icons(Green, {Hue}), Icons(Blue, {Texture})),
        Card(Right::adventure, Badge(Green, Shape), Icons(Blue, {Tone})),
        Card(Right::childhood, Icons(Green, {Texture, Tone}), Icons(Purple, {Texture})),
        Card(Right::attraction, Icons(Green, {Hue}), Icons(Purple, {Hue, Shape})),
        Card(Right::bait, Icons(Green, {Shape, Texture}), Icons(Purple, {Texture})),
        Card(Right::dreams, Icons(Green, {Tone}), Icons(Purple, {Hue})),
        Card(Right::perspective, Icons(Green, {Hue, Tone}), Icons(Purple, {Tone})),
        Card(Right::nightmare, Badge(Green, Tone), Icons(Purple, {Shape})),
        Card(Right::truth, Icons(Blue, {Shape, Hue}), Icons(Purple, {Shape})),
        Card(Right::purpose, Icons(Blue, {Tone}), Icons(Purple, {Texture, Tone})),
        Card(Right::moment, Icons(Blue, {Hue, Texture}), Badge(Purple, Tone)),
        Card(Right::mess, Icons(Blue, {Shape}), Icons(Purple, {Texture})),
        Card(Right::mistake, Icons(Blue, {Texture}), Icons(Purple, {Hue})),
        Card(Right::warning, Badge(Blue, Hue), Icons(Purple, {Tone})),
    };
    // Converts to a span over the array's own storage without copying; if the array were not
    // static, the span would dangle.
    return cards;
}

} // namespace Library::ArtCard
