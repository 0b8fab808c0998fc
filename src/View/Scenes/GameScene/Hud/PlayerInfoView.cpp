#include "View/Scenes/GameScene/Hud/PlayerInfoView.h"

#include "Bundle/Images/Gameplay.h"
#include "View/Scenes/GameScene/Gameplay/ArtCard/InspirationTokenView.h"
#include "View/Scenes/MainMenuScene/Controls/TimeLeftView.h"

Vec2 PlayerInfoView::defaultSize() {
    return VarnelSettings::isDesktopPlatform() ? Vec2(90, 36) : Vec2(90, 48);
}

Vec2 PlayerInfoView::expandedSize() {
    return VarnelSettings::isDesktopPlatform() ? Vec2(210, 36) : Vec2(237, 48);
}

void PlayerInfoView::Initialize() {
    UIView::Initialize();
    backgroundImage_ = UIObject::CreateImage(this, "Background", BundleAssets::Image::Gameplay::playerScoringInfoBg);
    button_ = backgroundImage_->node().AddComponent<BasicButton>();

    timeLeftView = UIObject::Create<TimeLeftView>(this, "TimeLeft", {expandedSize().x - 50, 26});
    timeLeftView->SetUp(TimeLeftView::Style::Game);
    timeLeftView->SetActive(false);

    CreateNames();

    inspirationTokenView = UIObject::Create<InspirationTokenView>(this, "Tokens", {26, 26});
    inspirationTokenView->SetPosition(InspirationTokenView::Position::Hud);
    inspirationTokenView->varnelGroup->takesHits = false;

    InitializeLayout();
}

void PlayerInfoView::CreateNames() {
    const auto createName = [this](std::string name, const TextAttributes& style, float minimumShare,
                                   TextAlignment alignment) {
        Label* label = CreateNameLabel(this, std::move(name), style, ThemeColor::Hud::playerNameText,
                                       minimumShare * style.size, alignment);
        label->isHitTarget = false;
        return label;
    };
    playerNameText_ =
        createName("PlayerName", ThemeTextAttributes::Hud::playerNameInfoCard, 0.5f, TextAlignment::Center);
    // Three letters of the widest scripts, such as Tamil's, or "WWW", and the dots after them, take more room than
    // half the size leaves: an abbreviation shrinks further rather than lose one of its letters.
    abbreviatedPlayerNameText_ = createName(
        "Abbreviated PlayerName", ThemeTextAttributes::Hud::abbreviatedPlayerNameInfoCard, 0.3f, TextAlignment::Left);
}

void PlayerInfoView::InitializeLayout() {
    AnchorToStretchInParent(backgroundImage_);
    // Each name keeps as far from the badge as from the chip's left edge: the script's strokes reach past the
    // letters' advance. The full name follows the chip's width, so the badge never passes over it while the chip
    // grows or shrinks.
    const float badgeWidth = inspirationTokenView->width();
    constexpr float nameInset = 10;
    AnchorToStretchInParent(playerNameText_, {nameInset, nameInset + badgeWidth, 0, 0});
    constexpr float abbreviationInset = 5;
    SetSize(abbreviatedPlayerNameText_, defaultSize().x - 2 * abbreviationInset - badgeWidth, defaultSize().y);
    AnchorTo(abbreviatedPlayerNameText_, ReferencePoint::Left, {abbreviationInset, 0});
    AnchorTo(inspirationTokenView, ReferencePoint::TopRight);
    AnchorTo(timeLeftView, ReferencePoint::Bottom, {0, VarnelSettings::isDesktopPlatform() ? -24 : -18});
}

void PlayerInfoView::SetUp(const PlayerUIInfo& playerUIInfo, bool showFullName) {
    playerId = playerUIInfo.playerId;
    SetNameText(playerNameText_, playerUIInfo.name);
    constexpr std::size_t abbreviationLength = 3;
    SetLiteralText(abbreviatedPlayerNameText_, AbbreviatedName(playerUIInfo.name, abbreviationLength));
    playerNameText_->color.a = showFullName ? 1 : 0;
    abbreviatedPlayerNameText_->color.a = showFullName ? 0 : 1;

    UpdateInspirationTokens(playerUIInfo.inspirationTokens);
    if (playerUIInfo.didAbandonGame) {
        MarkAsAbandoned();
    }
}

Tween PlayerInfoView::SwitchIsOnTurn(bool isOnTurn, bool showFullName) {
    constexpr float duration = 0.2f;
    return Sequence(this)
        .Append(Tweens::Fade(backgroundImage_, isOnTurn ? 1 : 0.5f, duration))
        .Join(Tweens::Fade(playerNameText_, showFullName ? 1 : 0, duration))
        .Join(Tweens::Fade(abbreviatedPlayerNameText_, showFullName ? 0 : 1, duration));
}

Tween PlayerInfoView::ShowTimeLeft(bool showTimeLeft) {
    constexpr float duration = 0.3f;
    constexpr float overshoot = 4;
    return showTimeLeft && !didAbandon_ ? TweenLibrary::PopOut(timeLeftView, duration, overshoot)
                                        : TweenLibrary::SinkIn(timeLeftView, duration, overshoot);
}

void PlayerInfoView::UpdateInspirationTokens(int number) {
    inspirationTokenView->SetNumber(number);
}

void PlayerInfoView::MarkAsAbandoned() {
    didAbandon_ = true;
    SetPicture(backgroundImage_, BundleAssets::Image::Gameplay::playerScoringInfoBgAbandoned);
    inspirationTokenView->SetActive(false);

    // Transparent as well, against a pop-out that is already on its way.
    timeLeftView->SetActive(false);
    timeLeftView->varnelGroup->alpha = 0;
}
