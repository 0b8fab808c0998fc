/*
 * Lays out a panel with a title, a description and two example paintings with their score marks,
 * then fills it for one Scoring Card. Initialize builds the fixed parts, with the texts placed
 * from the top and bottom edges towards the description in the middle. SetUp changes only the
 * description, the pictures and the marks, so one view can explain one card after another.
 */
#include "View/Scenes/GameScene/ExpandedScoringCard/ScoringCardClarificationView.h"

#include "Bundle/Images/Gameplay.h"
#include "GameModel/Domain/Library/Library.h"
#include "Texts/Texts.h"

namespace {

namespace Pictures = BundleAssets::Image::Gameplay::Scoring;
namespace Colors = ThemeColor::Gameplay::ScoringCard;
namespace Styles = ThemeTextAttributes::Gameplay::Scoring;

constexpr Vec2 exampleImageSize{163, 70};
// Lifts the paintings off the bottom edge, since their score marks hang beneath them.
constexpr float examplesBottomOffset = 40;

/// As high as a line of the description, whose height is fixed: anything larger covers the lines around it.
constexpr float iconSize = 23;

// The size goes with the picture because the marks differ in width, and SetUp resizes the same
// image for whichever mark it shows.
struct ScoreMark {
    BundleImage picture;
    Vec2 size;
};

/// By `ExampleScore`.
constexpr std::array scoreMarks{ScoreMark{Pictures::singlePointRibbon, {37, 38}},
                                ScoreMark{Pictures::doublePointRibbon, {61, 38}},
                                ScoreMark{Pictures::xIcon, {32.45, 30.87}}};

} // namespace

void ScoringCardClarificationView::Initialize() {
    UIView::Initialize();
    AnchorToStretchInParent(UIObject::CreateImage(this, "Background", Pictures::scoringCardBackground));
    CreateTexts();
    CreateExamples();
}

void ScoringCardClarificationView::CreateTexts() {
    Label* title =
        UIObject::CreateLabel(this, "Title", Styles::scoringCardClarificationTitle, Colors::clarificationTitle,
                              TextAlignment::Center, Texts::Value(Texts::ScoringCard::clarification));
    SetSize(title, title->preferredWidth(), 30);
    AnchorTo(title, ReferencePoint::Top, {0, -20});

    Label* exampleText = UIObject::CreateLabel(this, "Example", Styles::scoringCardExample, Colors::example,
                                               TextAlignment::Center, Texts::Value(Texts::ScoringCard::example));
    SetSize(exampleText, exampleText->preferredWidth(), 20);
    // The text sits 5 above the paintings: 40 + 70 + 5 puts it 115 from the bottom.
    AnchorTo(exampleText, ReferencePoint::Bottom, {0, examplesBottomOffset + exampleImageSize.y + 5});

    // It has the room between the two, into which a long translation shrinks.
    const float room =
        UILayout::DistanceVector(ReferencePoint::Top, exampleText, ReferencePoint::Bottom, title, this).y;
    descriptionText =
        UIObject::CreateLabel(this, "Clarification", Styles::scoringCardDescription, Colors::descriptionBlack);
    descriptionText->lineSpacing = 12;
    EnableAutoSize(descriptionText, 11);
    // Title and example text must be in place by now, because the room is measured between them.
    // At the default height of 306 the title ends 50 from the top and the example text begins at
    // 171, which leaves 121. The description takes 113 of it, with 4 free above and 4 below.
    SetSize(descriptionText, width() - 56, room - 8);
    SetOffset(descriptionText, ReferencePoint::Top, ReferencePoint::Bottom, title, {0, -4});
}

void ScoringCardClarificationView::CreateExamples() {
    for (float side = -1; Example & example : examples_) {
        example.image = UIObject::CreateImage(this, "Example Painting", Color::white, exampleImageSize);
        // The side flips with each pass, so the centres lie at -96.5 and 96.5. Half a painting is
        // 81.5 wide, which leaves a gap of 30 between the two.
        AnchorTo(example.image, ReferencePoint::Bottom, {side * (exampleImageSize.x / 2 + 15), examplesBottomOffset});
        example.scoreImage = UIObject::CreateImage(this, "Example Score");
        side = -side;
    }
}

void ScoringCardClarificationView::SetUp(const ScoringCardId& id) {
    const ScoringCardModel& model = Library::ScoringCard::WithId(id);
    descriptionText->text = TextDecorator::ConvertTags(Texts::Value(model.infoTextKey), iconSize, 0);

    const auto pictures = Pictures::ScoringCardExamplesForId(id);
    // One index joins a painting to its score, so the card's pictures and its score icons must be
    // in the same order.
    for (std::size_t index = 0; index < examples_.size(); ++index) {
        const Example& example = examples_[index];
        // The score's numeric value picks the mark, and at() throws for a value beyond the last
        // one.
        const ScoreMark& mark = scoreMarks.at(static_cast<std::size_t>(model.exampleScoreIcons[index]));
        SetPicture(example.image, pictures[index]);
        SetPicture(example.scoreImage, mark.picture);
        SetSize(example.scoreImage, mark.size);
        SetOffset(example.scoreImage, ReferencePoint::Top, ReferencePoint::Bottom, example.image, {0, -3});
    }
}
