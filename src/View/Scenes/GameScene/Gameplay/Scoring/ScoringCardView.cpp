/*
 * Draws one Scoring Card, or a placeholder for one, from parts laid out at a fixed reference size
 * inside a container that is then scaled to the view's height. Initialize creates the parts once;
 * SetUp and the two placeholder set-ups refill the same parts, so each kind must undo what the
 * other left behind. They end in UpdateLayout, which reads the height at that moment. The card id
 * and ribbon type stored along the way are what later taps report.
 */
#include "View/Scenes/GameScene/Gameplay/Scoring/ScoringCardView.h"

#include "Bundle/Images/Gameplay.h"
#include "GameModel/Domain/Library/Library.h"
#include "Texts/Texts.h"
#include "View/Scenes/GameScene/Gameplay/Scoring/ScoringCardCondition.h"
#include "View/Scenes/UIControls/ActionButton.h"
#include "View/Scenes/UIControls/BasicButton.h"

namespace {

namespace Pictures = BundleAssets::Image::Gameplay::Scoring;
namespace Colors = ThemeColor::Gameplay::ScoringCard;

/// The card's parts are laid out at this size, and scaled together.
constexpr Vec2 referentResolution{205.21, 124.11};
/// The points strip stands this far above the card's bottom.
constexpr float pointsLift = 2;
/// The frame reaches past the art on each side by this much of the card's scale.
constexpr float frameMargin = 10;

/// The light band across the middle of every card's picture.
constexpr Vec2 conditionBandSize{191, 40};

/// The room for the card's name, halo included, between the decorations at the ends of the picture's top band, and
/// where its middle lies from the card's.
constexpr Vec2 titleBandSize{120, 32};
// Up is positive: the band runs from 27.6 to 59.6 above the middle, under the card's top edge at
// about 62 and clear of the condition band, which ends at 20.
constexpr Vec2 titleBandOffset{-1, 43.6f};
constexpr float titleHaloWidth = 1.75f;

/// The smallest a long name may shrink to; short of that it is narrowed a little first.
constexpr float titleSmallestSize = 13;
constexpr float titleMostNarrowing = 10;

/// Unlike auto-sizing, scaling shrinks the inline pictures too. A single line is worth some shrinking.
float ScaleToFit(const Label& label, Vec2 room) {
    const Vec2 line = label.PreferredSize(label.preferredWidth());
    const float singleLineScale = std::min({1.f, (room.x - 1) / line.x, room.y / line.y});
    if (singleLineScale >= 0.7f) {
        return singleLineScale;
    }
    float scale = 1;
    // The label wraps in its own units before it is scaled, so a smaller scale gives it wider
    // lines. Text that keeps three lines of 16 needs 40.8 at a scale of 0.85 and 38.4 at 0.8,
    // where it fits into 40.
    while (scale > singleLineScale && label.PreferredSize(room.x / scale).y * scale > room.y) {
        scale -= 0.05f;
    }
    // The last step of 0.05 can land under the single-line scale, which is already small enough.
    return std::max(scale, singleLineScale);
}

} // namespace

void ScoringCardView::Initialize() {
    UIView::Initialize();
    CreateFace();

    removeButton = UIObject::Create<ActionButton>(this, "Remove Button", {42, 34});
    removeButton->SetStyle(ActionButton::Style::Simple, ActionButton::ColorStyle::Burgundy, ActionButton::IconStyle::X,
                           ActionButton::Size::Small);
    AnchorTo(removeButton, ReferencePoint::TopRight, {8, 16});
    EnableRemoveButton(false);
}

// Parts created later lie over earlier ones: the frame is behind the art, and the ribbon is above
// the overlay, so dimming leaves it bright.
void ScoringCardView::CreateFace() {
    container_ = UIObject::Create(this, "Container", referentResolution);
    backgroundImage_ = UIObject::CreateImage(container_, "Background");
    scoreCardImage_ = UIObject::CreateImage(container_, "Art", Color::white, referentResolution);
    // The art takes the taps; the title, condition, overlay and ribbon over it give up theirs
    // through isHitTarget.
    button_ = scoreCardImage_->node().AddComponent<BasicButton>();
    CreateTitle();

    conditionText_ =
        UIObject::CreateLabel(container_, "Condition", ThemeTextAttributes::Gameplay::Scoring::scoringCardDescription,
                              Colors::conditionText, TextAlignment::Midline);
    conditionText_->isHitTarget = false;

    pointsPerBadgeView = UIObject::Create<ScoringCardPointsPerBadgeView>(container_);

    overlayImage_ = UIObject::CreateImage(container_, "Overlay", Colors::overlay, referentResolution);
    overlayImage_->isHitTarget = false;
    overlayImage_->SetActive(false);

    ribbonImage_ = UIObject::CreateImage(container_, "Ribbon");
    ribbonImage_->isHitTarget = false;
}

void ScoringCardView::CreateTitle() {
    titleText = UIObject::CreateLabel(container_, "Title", ThemeTextAttributes::Gameplay::Scoring::scoringCardTitle);
    titleText->isHitTarget = false;
    titleText->haloWidth = titleHaloWidth;
    titleText->maxNarrowingPercent = titleMostNarrowing;
    FitOnOneLine(titleText, titleSmallestSize);
    // The halo spreads outside the letters, so the text itself gets 120 - 3.5 = 116.5 of the
    // band's width.
    SetSize(titleText, titleBandSize - Vec2(2 * titleHaloWidth, 0));
    AnchorTo(titleText, ReferencePoint::Center, titleBandOffset);
}

void ScoringCardView::ShowTitle(const ScoringCardModel& scoringCardModel) {
    // Space's band is a night sky.
    const bool onDark = scoringCardModel.id == Library::ScoringCard::space().id;
    titleText->text = Texts::Value(scoringCardModel.titleKey);
    titleText->color = onDark ? Colors::lightTitle : Colors::title;
    titleText->haloColor = onDark ? Colors::lightTitleHalo : Colors::titleHalo;
    // Needed when a view that showed a placeholder, which hides the title, is given a card.
    titleText->SetActive(true);
}

void ScoringCardView::SetUp(const ScoringCardModel& scoringCardModel, CardStyle style,
                            std::optional<PointsBadgeType> pointsBadgeType, std::optional<int> numberOfBadges) {
    cardId_ = scoringCardModel.id;
    pointsBadgeType_ = pointsBadgeType;

    SetPicture(scoreCardImage_, Pictures::ScoringCardForId(scoringCardModel.id));
    ShowTitle(scoringCardModel);
    pointsPerBadgeView->SetUp(scoringCardModel.pointsPerBadge, numberOfBadges, pointsBadgeType);
    pointsPerBadgeView->SetActive(style == CardStyle::Expanded);
    ShowRibbon(pointsBadgeType);
    ShowCondition(ScoringCardCondition::ForCard(scoringCardModel.id, style));
    // Takes back the shift that a placeholder gives the condition.
    conditionText_->node().anchoredPosition.y = 0;
    UpdateLayout();
}

void ScoringCardView::SetUpAsRandom() {
    SetUpAsPlaceholder(Texts::UI::MainMenu::randomScoringCardDescription);
}

// Keeps the ribbon type without showing a ribbon, so that a tap on the empty place still tells
// which type it stands for.
void ScoringCardView::SetUpAsEmpty(std::optional<PointsBadgeType> pointsBadgeType) {
    pointsBadgeType_ = pointsBadgeType;
    SetUpAsPlaceholder(Texts::UI::MainMenu::selectScoringCardDescription);
}

void ScoringCardView::SetUpAsPlaceholder(const Texts::TextKey& text) {
    cardId_.reset();
    SetPicture(scoreCardImage_, Pictures::randomScoringCardBackground);
    titleText->SetActive(false);
    pointsPerBadgeView->SetUp({}, std::nullopt, std::nullopt);
    ShowRibbon(std::nullopt);
    ShowCondition({.markup = Texts::Value(text)});
    conditionText_->node().anchoredPosition.y = -9;
    UpdateLayout();
}

void ScoringCardView::ShowRibbon(std::optional<PointsBadgeType> badgeType) {
    backgroundImage_->SetActive(badgeType.has_value());
    ribbonImage_->SetActive(badgeType.has_value());
    if (badgeType) {
        SetPicture(backgroundImage_, Pictures::BackgroundForBadgeType(*badgeType));
        SetPicture(ribbonImage_, BundleAssets::Image::Gameplay::RibbonImageForBadgeType(*badgeType));
    }
}

// The font size must be set before the text is measured. The label's box is the band divided by
// the scale, so that scaling brings it back to the band: at 0.8 it is 238.75 by 50, shown as 191
// by 40.
void ScoringCardView::ShowCondition(const ScoringCardCondition& condition) {
    conditionText_->text = condition.markup;
    conditionText_->fontSize = condition.fontSize;

    const float scale = ScaleToFit(*conditionText_, conditionBandSize);
    conditionText_->node().SetScale(scale);
    SetSize(conditionText_, conditionBandSize / scale);
}

float ScoringCardView::ReachBelow(float height) {
    return (ScoringCardPointsPerBadgeView::ReachBelow() - pointsLift) * height / referentResolution.y;
}

// The scale counts twice because UpdateLayout sizes the frame's margin by it and the container
// then scales the frame again: at half the reference height the overhang is 10 * 0.5 * 0.5 = 2.5.
// A change to one needs the same change in the other.
float ScoringCardView::FrameOverhang(float height) {
    const float rectScale = height / referentResolution.y;
    return frameMargin * rectScale * rectScale;
}

void ScoringCardView::UpdateLayout() {
    const float rectScale = height() / referentResolution.y;
    SetSize(backgroundImage_, referentResolution + Vec2::Uniform(2 * frameMargin * rectScale));
    AnchorTo(pointsPerBadgeView, ReferencePoint::Bottom, {0, pointsLift});
    SetSize(ribbonImage_, Vec2(39.46, 65.76) * rectScale);
    AnchorTo(ribbonImage_, ReferencePoint::TopLeft, {-10, 10});
    container_->node().SetScale(rectScale);
}

void ScoringCardView::HighlightCard(bool enabled) {
    SetPicture(backgroundImage_, Pictures::BackgroundForBadgeType(PointsBadgeType::Red));
    backgroundImage_->SetActive(enabled);
}

void ScoringCardView::EnableRemoveButton(bool enable) {
    removeButton->SetActive(enable);
}

void ScoringCardView::SetCardOverlayEnabled(bool enabled) {
    overlayImage_->SetActive(enabled);
    // The overlay is only as large as the art, so the frame that reaches past it is faded by
    // itself.
    backgroundImage_->SetAlpha(enabled ? 0.7f : 1);
}

void ScoringCardView::UpdateCollectedRibbons(const std::vector<int>& pointsPerBadge, int numberOfCollectedBadges,
                                             std::optional<PointsBadgeType> pointsBadgeType) {
    pointsPerBadgeView->SetUp(pointsPerBadge, numberOfCollectedBadges, pointsBadgeType);
}

void ScoringCardView::UpdateCollectableRibbons(int numberOfCollectedRibbons, int numberOfRibbonsToCollect) {
    pointsPerBadgeView->UpdateCollectableRibbons(numberOfCollectedRibbons, numberOfRibbonsToCollect);
}

// The id and type are read when the tap comes, so a subscription stays right after another SetUp.
// It holds `this`, so it must not outlive the view.
Observable<ScoringCardView::Tap> ScoringCardView::tapped() const {
    return button_->tapped().Select([this] { return Tap{cardId_, pointsBadgeType_}; });
}

Observable<std::optional<PointsBadgeType>> ScoringCardView::removeTapped() const {
    return removeButton->tapped().Select([this] { return pointsBadgeType_; });
}

Observable<ScoringCardView::Tap> ScoringCardView::TapsOnAny(std::span<ScoringCardView* const> cardViews) {
    std::vector<Observable<Tap>> taps;
    for (const ScoringCardView* cardView : cardViews) {
        taps.push_back(cardView->tapped());
    }
    return Observable<Tap>::Merge(taps);
}
