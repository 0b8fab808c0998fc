/*
 * Draws a player's card, with a name, a score and a tappable background, and an addon with ribbons
 * that starts out closed. Initialize creates all the parts; SetUp or SetUpForGamePreview then
 * fills and places them for the card's current, closed size. Opening takes two separate steps that
 * the caller combines: ResizeView changes the card's own size, and AnimateAddonContent brings in
 * the addon, which was laid out at its full height beforehand.
 */
#include "View/Scenes/GameScene/PlayerPreview/PlayerScoringInfoView.h"

#include "Bundle/Images/Gameplay.h"
#include "Bundle/Images/Icons.h"
#include "View/Scenes/GameScene/Gameplay/Painting/RibbonViews.h"
#include "View/Scenes/UIControls/BasicButton.h"

namespace {

constexpr float ribbonsSpacing = 25;

/// How far the score's disc stands above the card.
constexpr float discOverhang = 20;

} // namespace

Vec2 PlayerScoringInfoView::finalScoringSize() {
    return VarnelSettings::hasEnoughHorizontalSpace() ? Vec2(308, 60) : Vec2(268, 60);
}

Vec2 PlayerScoringInfoView::SizeToFit(Vec2 limit) {
    // The smaller ratio decides, so that both sides fit: a limit of 612 by 72 gives ratios of 2
    // and 1.5, and a card of 459 by 72.
    return referentSize * std::min(limit.x / referentSize.x, limit.y / referentSize.y);
}

// Derives the open height from the closed one, so it holds only while the card is closed: 306 by
// 48 gives about 294 by 82.
Vec2 PlayerScoringInfoView::addonBackgroundSize() const {
    return {0.96f * width(), height() * expandedReferentSize.y / referentSize.y};
}

void PlayerScoringInfoView::Initialize() {
    UIView::Initialize();
    addonBackgroundImage_ =
        UIObject::CreateImage(this, "Addon Background", BundleAssets::Image::Gameplay::playerScoringInfoAddonBg);
    CreateMainContent();
    CreateRibbons();
    winnerIcon = UIObject::CreateImage(this, "Winner Icon", BundleAssets::Image::Icons::winnerIcon);
    winnerIcon->SetActive(false);
    SetAddonActive(false);
}

void PlayerScoringInfoView::CreateMainContent() {
    mainContent_ = UIObject::Create(this, "Main Content");
    auto* background =
        UIObject::CreateImage(mainContent_, "Background", BundleAssets::Image::Gameplay::playerScoringInfoBg);
    AnchorToStretchInParent(background);
    button_ = background->node().AddComponent<BasicButton>();

    scoreView = UIObject::Create<ScoreView>(mainContent_, {}, {55, 55});

    nameText = CreateNameLabel(mainContent_, "PlayerName", ThemeTextAttributes::Hud::playerNameInfoCard,
                               ThemeColor::Hud::playerNameText, 18);
    // Lets a tap on the name through to the background, which carries the button.
    nameText->isHitTarget = false;
    nameText->maxNarrowingPercent = 20;
}

void PlayerScoringInfoView::CreateRibbons() {
    ribbonsContainer_ = UIObject::Create(this, "Ribbons");
    // Five ribbons and four gaps share 70% of the addon's width. For a card 306 wide that is
    // (205.6 - 100) / 5, or about 21 each.
    const float ribbonWidth = (0.7f * addonBackgroundSize().x - 4 * ribbonsSpacing) / 5;

    // The ribbons stay within the strip of the addon that shows below the card.
    const float maxScale = (addonBackgroundSize().y - height()) / RibbonScoreView::defaultSize.y;
    ribbonScoreViews =
        CreateRibbonViews(ribbonsContainer_, std::min(ribbonWidth, maxScale * RibbonScoreView::defaultSize.x));
}

void PlayerScoringInfoView::SetUp(const PlayerUIInfo& playerInfo, PositionInScreen positionInScreen,
                                  bool isWinnerView) {
    ShowPlayer(playerInfo, isWinnerView);
    for (const auto& [badgeType, ribbon] : ribbonScoreViews) {
        // The player's data needs an entry for each badge type that has a ribbon, or at() throws.
        ribbon->SetUp(badgeType, playerInfo.badgesDataForPlayer.at(badgeType).ribbons,
                      RibbonScoreView::ScorePosition::Left);
    }
    LayOutAddon();

    // A card at the right keeps its disc further in, as its edge may be off the screen: 45.9 for a
    // width of 306, against 13.8 in the other positions.
    const float discInset = width() * rightInsetPercentage * (positionInScreen == PositionInScreen::Right ? 1 : 0.3f);
    AnchorTo(scoreView, ReferencePoint::TopRight, {-discInset, discOverhang});
    SetSize(winnerIcon, 60, 60);
    SetOffset(winnerIcon, ReferencePoint::Left, ReferencePoint::Right, scoreView, {-15, -10});

    const bool isLeft = positionInScreen == PositionInScreen::Left;
    const float nameInset = isLeft ? leftInsetPercentage * width() : 20;
    const float nameMargin = isLeft ? 8 : 4;
    nameText->alignment = isLeft ? TextAlignment::Center : TextAlignment::Left;
    // The name gets what the disc and the insets leave. At the right, with a width of 306 and a
    // disc of 55, that is 306 - 55 - 45.9 - 20 - 4 = 181.1.
    SetSize(nameText, width() - scoreView->width() - discInset - nameInset - nameMargin, height() - 14);
    AnchorTo(nameText, ReferencePoint::TopLeft, {nameInset, -5});
}

// Leaves the ribbons without data and the addon without a layout, so cards set up this way aren't
// ready for AnimateAddonContent.
void PlayerScoringInfoView::SetUpForGamePreview(const PlayerUIInfo& playerInfo, float scoringSize, bool isWinnerView) {
    SetSize(scoreView, scoringSize, scoringSize);
    ShowPlayer(playerInfo, isWinnerView);

    AnchorTo(scoreView, ReferencePoint::TopRight, {-10, discOverhang});
    SetSize(winnerIcon, Vec2::Uniform(38.4f));
    SetOffset(winnerIcon, ReferencePoint::Left, ReferencePoint::Right, scoreView, {-10, -10});

    nameText->alignment = TextAlignment::Center;
    SetSize(nameText, width() - scoringSize - 24, height() - 10);
    AnchorTo(nameText, ReferencePoint::TopLeft, {10, -5});
}

void PlayerScoringInfoView::ShowPlayer(const PlayerUIInfo& playerInfo, bool isWinnerView) {
    playerId_ = playerInfo.playerId;
    SetNameText(nameText, playerInfo.name);
    scoreView->SetNumber(playerInfo.score);
    winnerIcon->SetActive(isWinnerView);

    // Takes over the closed size, which the main content then keeps when ResizeView makes the card
    // higher.
    MatchSize(mainContent_, this);
    AnchorTo(mainContent_, ReferencePoint::Top);
}

/// Everything hangs from the card's top edge, and so stays in place when the card is resized.
void PlayerScoringInfoView::LayOutAddon() {
    SetSize(addonBackgroundImage_, addonBackgroundSize());
    AnchorTo(addonBackgroundImage_, ReferencePoint::TopRight);

    // One ribbon serves as the measure for the row, since CreateRibbons gives them all the same
    // width.
    MatchSize(ribbonsContainer_, ribbonScoreViews.at(PointsBadgeType::Red));
    UILayout::StackToExpandHorizontally(ribbonScoreViews.values(), ribbonsContainer_, ribbonsSpacing);
    SetAnchorsTo(ribbonsContainer_, Anchors::ForPoint(ReferencePoint::TopRight));
    SetOffset(ribbonsContainer_, ReferencePoint::Bottom, addonBackgroundImage_);
}

Tween PlayerScoringInfoView::ResizeView(Vec2 toSize, float duration) {
    // OutBack runs a little past the target size and then settles on it.
    return Tweens::Resize(this, toSize, duration).SetEase(Ease::OutBack);
}

Tween PlayerScoringInfoView::AnimateAddonContent(bool isExpanding, float spacing) {
    constexpr float fadeDuration = 0.1f;
    const Tween ribbons = AnimateRibbonViews(this, ribbonScoreViews, isExpanding, spacing);
    if (isExpanding) {
        return Sequence(this)
            .AppendCallback([this] {
                // The ribbons' container has to be active for them to appear, but each ribbon is
                // hidden first so that they can come in one by one.
                SetAddonActive(true);
                SetRibbonScoreViewsActive(false);
            })
            .Append(Tweens::Fade(addonBackgroundImage_, 1, fadeDuration).SetEase(Ease::OutCubic))
            .Append(ribbons);
    }
    // Closing runs in reverse. The addon is switched off last, because doing so earlier would cut
    // off the ribbons and the fade.
    return Sequence(this)
        .Append(ribbons)
        .Append(Tweens::Fade(addonBackgroundImage_, 0, fadeDuration).SetEase(Ease::InCubic))
        .AppendCallback([this] { SetAddonActive(false); });
}

void PlayerScoringInfoView::SetAddonActive(bool active) {
    addonBackgroundImage_->SetActive(active);
    ribbonsContainer_->SetActive(active);
}

void PlayerScoringInfoView::SetRibbonScoreViewsActive(bool active) {
    for (auto* ribbon : ribbonScoreViews.values()) {
        ribbon->SetViewActive(active);
    }
}

void PlayerScoringInfoView::SetCardButtonEnabled(bool enabled) {
    button_->interactable = enabled;
}

Observable<PlayerId> PlayerScoringInfoView::tapped() const {
    // The id is read at the moment of the tap, so a subscriber gets the player shown then, even if
    // it subscribed before SetUp.
    return button_->tapped().Select([this] { return playerId_; });
}
