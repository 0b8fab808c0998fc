/*
 * Builds the twelve Scoring Cards once and gives access to them as a span or by name. A row
 * couples the texts with a points table, two example marks and a condition, which is plain data:
 * no ribbons are counted here. The named accessors do not rely on row positions. They derive the
 * id from the title, just as the rows do, look it up once and keep the reference.
 */
#include "GameModel/Domain/Library/Library.h"
#include "Texts/Texts.h"

namespace Library::ScoringCard {

namespace {

namespace Title = Texts::ScoringCard::Title;
namespace Description = Texts::ScoringCard::Description;

// Shared by the rows and the named accessors, so that the two cannot disagree about an id.
ScoringCardId IdFor(const Texts::TextKey& title) {
    return ScoringCardId::FromText(StringId(idPrefix, title.english));
}

ScoringCardModel Card(const Texts::TextKey& title, const Texts::TextKey& description, std::vector<int> points,
                      std::array<ExampleScore, 2> examples, ScoringCondition condition) {
    // The values are matched to the model's fields by position, so a change in the order of those
    // fields must be followed here.
    return {IdFor(title), title, description, std::move(points), examples, std::move(condition)};
}

// Must not call the named accessors: they look into the table that is still being filled, and
// would re-enter its initialisation.
std::vector<ScoringCardModel> CreateCards() {
    using enum ArtCardColor;
    using enum ArtCardIconElement;
    // Most conditions read this list as a choice of Elements, but variety wants all four together
    // as one set.
    const std::vector anyElement{Hue, Shape, Texture, Tone};
    constexpr auto none = ExampleScore::XIcon;
    constexpr auto one = ExampleScore::SinglePointRibbon;
    constexpr auto two = ExampleScore::DoublePointRibbon;

    // Points are totals, not steps: style asks for 3 Texture symbols per ribbon, so 6 of them make
    // two ribbons and earn 10, not 4 + 10.
    return {
        Card(Title::composition, Description::composition, {1, 3, 9}, {one, none},
             PointsPerActiveColorCardModel{{Red, Yellow, Green, Blue, Purple}}),
        Card(Title::consistency, Description::consistency, {3, 6, 10}, {one, none},
             PointsPerExactElementCount{6, anyElement}),
        Card(Title::emphasis, Description::emphasis, {1, 4, 11}, {one, none}, PointsPerExactElementCount{1, {Hue}}),
        Card(Title::hierarchy, Description::hierarchy, {4, 9, 15}, {one, none},
             PointsPerMoreOrEqualOfOneElement{Tone, {Hue, Shape, Texture}}),
        Card(Title::movement, Description::movement, {3, 7, 12}, {two, one},
             PointsPerMatchingElementsInTheRow{3, anyElement}),
        Card(Title::proximity, Description::proximity, {2, 5, 8, 12}, {two, one}, PointsPerProximity{Texture, Tone}),
        Card(Title::proportion, Description::proportion, {2, 5, 10}, {one, one},
             PointsPerDoubleMatchingElements{3, 2, anyElement}),
        Card(Title::repetition, Description::repetition, {3, 7, 11, 16}, {one, two},
             PointsPerMatchingElements{2, {Shape}}),
        Card(Title::space, Description::space, {2, 4, 7, 11}, {one, two}, PointsPerDistantElements{Hue, Shape}),
        Card(Title::style, Description::style, {4, 10, 18}, {one, one}, PointsPerMatchingElements{3, {Texture}}),
        Card(Title::symmetry, Description::symmetry, {1, 3, 6, 11}, {one, two},
             PointsPerMatchingElementsOnColors{anyElement, {Red, Purple}, {Yellow, Blue}}),
        Card(Title::variety, Description::variety, {4, 8, 13}, {one, one}, PointsPerSetOfElements{anyElement}),
    };
}

// Each title gets its own instantiation with its own static reference, so a card is looked up just
// once. A title without a row makes `WithId` throw, and the next call would try again.
template <const Texts::TextKey& title>
const ScoringCardModel& Titled() {
    static const ScoringCardModel& card = WithId(IdFor(title));
    return card;
}

} // namespace

std::span<const ScoringCardModel> all() {
    // Never altered once built, so the references that `Titled` keeps stay valid.
    static const std::vector cards = CreateCards();
    return cards;
}

// clang-format off
const ScoringCardModel& composition() { return Titled<Title::composition>(); }
const ScoringCardModel& consistency() { return Titled<Title::consistency>(); }
const ScoringCardModel& emphasis() { return Titled<Title::emphasis>(); }
const ScoringCardModel& hierarchy() { return Titled<Title::hierarchy>(); }
const ScoringCardModel& movement() { return Titled<Title::movement>(); }
const ScoringCardModel& proximity() { return Titled<Title::proximity>(); }
const ScoringCardModel& proportion() { return Titled<Title::proportion>(); }
const ScoringCardModel& repetition() { return Titled<Title::repetition>(); }
const ScoringCardModel& space() { return Titled<Title::space>(); }
const ScoringCardModel& style() { return Titled<Title::style>(); }
const ScoringCardModel& symmetry() { return Titled<Title::symmetry>(); }
const ScoringCardModel& variety() { return Titled<Title::variety>(); }
// clang-format on

} // namespace Library::ScoringCard
