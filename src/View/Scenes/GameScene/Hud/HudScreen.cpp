/*
 * Lays out the top bar, slides it in and out, and follows the turn by resizing and restacking the
 * players' chips. AssembleView builds the parts and only then notes their positions, from which
 * every later slide is worked out. SetUp adds the chips, and the per-player updates need it first
 * because they look the chips up by id. Each chip sits in a place of its own: the place takes the
 * new size and position at once for the layout, while animations bring what the user sees after
 * it.
 */
#include "View/Scenes/GameScene/Hud/HudScreen.h"

#include "Texts/Texts.h"
#include "View/Scenes/MainMenuScene/Controls/TimeLeftView.h"

namespace {

constexpr float slideDuration = 0.4f;
constexpr float chipSpacing = 10;

Vec2 endTurnButtonSize() {
    // Both sizes keep a proportion of about 4.11 to 1.
    return VarnelSettings::isDesktopPlatform() ? Vec2(148.1f, 36) : Vec2(209.84f, 51);
}

ActionButton* CreateIconButton(AnyNode parent, std::string name, ActionButton::IconStyle icon) {
    auto* button = UIObject::Create<ActionButton>(parent, std::move(name), HudScreen::mainMenuButtonSize());
    button->SetStyle(ActionButton::Style::Simple, ActionButton::ColorStyle::Blue, icon, ActionButton::Size::Small);
    return button;
}

} // namespace

float HudScreen::topInset() {
    return VarnelSettings::isDesktopPlatform() ? 5 : 10;
}

Vec2 HudScreen::mainMenuButtonSize() {
    // The height is also the height of the bar; both sizes have the proportion 7 to 6.
    return VarnelSettings::isDesktopPlatform() ? Vec2(42, 36) : Vec2(56, 48);
}

void HudScreen::AssembleView() {
    topBarContainer_ = UIObject::Create(view, "TopBar", {0.9f * view->width(), mainMenuButtonSize().y});
    CreateButtons();
    playersContainer = UIObject::Create(topBarContainer_, "Players");
    // This must come before the positions are read below, or the parts would slide back to where
    // they stood before the layout.
    InitializeLayout();

    const auto leavingBy = [](AnyNode part, Vec2 wayOut) { return MovingPart{&*part, part->localPosition(), wayOut}; };
    const Vec2 toTheRight(view->width() / 2, 0);
    // Each way out is relative to the laid-out position: in a view 1000 wide the menu button
    // leaves 500 to the left and the turn buttons 500 to the right, while the chips go up by half
    // the height.
    movingParts_ = {leavingBy(mainMenuButton, -toTheRight), leavingBy(resetTurnButton, toTheRight),
                    leavingBy(endTurnButton, toTheRight), leavingBy(playersContainer, {0, view->height() / 2})};
}

void HudScreen::CreateButtons() {
    mainMenuButton = CreateIconButton(topBarContainer_, "MenuButton", ActionButton::IconStyle::Menu);

    endTurnButton = UIObject::Create<ActionButton>(topBarContainer_, "EndTurnButton", endTurnButtonSize());
    endTurnButton->SetStyle(ActionButton::Style::WithText, ActionButton::ColorStyle::Green);
    endTurnButton->SetText(Texts::Value(Texts::UI::Button::endTurn), {}, TextAlignment::Center, FontStyles::Normal, 25);

    resetTurnButton = CreateIconButton(topBarContainer_, "ResetTurnButton", ActionButton::IconStyle::Undo);
}

void HudScreen::InitializeLayout() {
    const float spacing = VarnelSettings::hasEnoughHorizontalSpace() ? 20 : 15;
    AnchorTo(topBarContainer_, ReferencePoint::Top, {0, -topInset()});
    AnchorTo(mainMenuButton, ReferencePoint::TopLeft);
    AnchorTo(endTurnButton, ReferencePoint::TopRight);
    // The reset button hangs on the end-turn button, so that one has to be anchored first.
    SetOffset(resetTurnButton, ReferencePoint::Right, ReferencePoint::Left, endTurnButton, {-spacing, 0});

    const float buttonsWidth = mainMenuButton->width() + resetTurnButton->width() + spacing + endTurnButton->width();
    // The 10 is split into 5 on either side of the row. On desktop, with a bar 900 wide and a
    // spacing of 20, the buttons take 42 + 42 + 20 + 148.1 = 252.1, which leaves 637.9 for the
    // players.
    SetSize(playersContainer, topBarContainer_->width() - buttonsWidth - 10, PlayerInfoView::defaultSize().y);
    SetOffset(playersContainer, ReferencePoint::Left, ReferencePoint::Right, mainMenuButton, {5, 0});
}

void HudScreen::SetUp(const std::vector<PlayerUIInfo>& playersUIInfo, const PlayerId& playerOnTurn) {
    // IsExpanded reads this count, so it is set before the loop; a count of 0 would expand every
    // chip.
    numberOfPlayers_ = playersUIInfo.size();
    for (const PlayerUIInfo& info : playersUIInfo) {
        const bool isExpanded = IsExpanded(info.playerId, playerOnTurn);
        const Vec2 size = isExpanded ? PlayerInfoView::expandedSize() : PlayerInfoView::defaultSize();

        // A chip grows and shrinks slowly inside a place that has the final size at once.
        auto* place = UIObject::Create(playersContainer, "Player", size);
        auto* chip = UIObject::Create<PlayerInfoView>(place, {}, size);
        chip->SetUp(info, isExpanded);
        // The id is captured by value, as the handler outlives the caller's list.
        chip->tapped().Subscribe(this, [this, playerId = info.playerId] { playerTapped_.OnNext(playerId); });
        playerInfoViews.push_back(chip);
    }

    // Five seats are wider than a tablet's bar.
    const float rowLength = UILayout::PreferredStackLength(ReferenceAxis::Horizontal, playerInfoViews, chipSpacing);
    // The row is only ever shrunk, never enlarged. A later turn changes which chip is expanded but
    // not how many are, so the scale is worked out just once. Off desktop, five chips take 237 + 4
    // * 90 = 597 before the gaps.
    playersContainer->node().SetScale(std::min(1.f, (playersContainer->width() - chipSpacing) / rowLength));
}

Tween HudScreen::ShowUI(bool includePlayerViews) {
    return MoveUI(/*moveIn=*/true, includePlayerViews);
}

Tween HudScreen::HideUI(bool includePlayerViews) {
    return MoveUI(/*moveIn=*/false, includePlayerViews);
}

Tween HudScreen::ShowPlayers() {
    // AssembleView always lists the container among the moving parts, so the search finds it and
    // the result is used without a check.
    const auto players = std::ranges::find(movingParts_, &playersContainer->node(), &MovingPart::node);
    return Tweens::MoveLocal(playersContainer, players->laidOutPosition, slideDuration);
}

// All parts move together, to targets computed from the laid-out positions rather than the current
// ones, so hiding twice takes nothing further out. Without the player views, the chips stay
// wherever they are, and ShowPlayers can bring them in later.
Tween HudScreen::MoveUI(bool moveIn, bool includePlayerViews) {
    const Sequence sequence(view);
    for (const auto& [node, laidOutPosition, wayOut] : movingParts_) {
        if (includePlayerViews || node != &playersContainer->node()) {
            sequence.Join(Tweens::MoveLocal(node, moveIn ? laidOutPosition : laidOutPosition + wayOut, slideDuration)
                              .SetEase(moveIn ? Ease::OutQuad : Ease::InQuad));
        }
    }
    return sequence;
}

Tween HudScreen::UpdateEndTurnButtonEnabled(bool isEnabled) {
    // The old reminders go first in either case: enabling twice must not leave two timers running,
    // and a disabled button must not shake.
    endTurnReminders_.Dispose();
    if (isEnabled) {
        // The first shake comes after 0.2 seconds, the next ones at 2.7, 5.2 and so on.
        endTurnReminders_ = Timer(0.2).Concat(Interval(2.5)).Subscribe(this, [this] { ShakeEndTurnButton(); });
    }
    return endTurnButton->SetEnabled(isEnabled);
}

void HudScreen::ShakeEndTurnButton() {
    // A shake returns to the angle at which it began, so two must not overlap.
    endTurnShake_.Complete();
    endTurnShake_ = TweenLibrary::ShakeZRotation(endTurnButton, 8, 0.5f);
}

void HudScreen::UpdateEndTurnAndResetVisible(bool areButtonsVisible) {
    endTurnButton->SetActive(areButtonsVisible);
    resetTurnButton->SetActive(areButtonsVisible);
}

void HudScreen::UpdateInspirationTokens(const std::vector<PlayerUIInfo>& playersUIInfo) {
    for (const PlayerUIInfo& info : playersUIInfo) {
        // The lookup throws for an id without a seat, so the list may only name players known from
        // SetUp.
        PlayerInfoCardViewForPlayer(info.playerId)->UpdateInspirationTokens(info.inspirationTokens);
    }
}

// Gathers the whole turn change in one sequence, kept in turnChange_ so that the next change can
// stop it. Two changes running at once would pull the same chips towards different sizes.
void HudScreen::UpdatePlayerOnTurn(const PlayerId& playerOnTurn, bool showTimer) {
    turnChange_.Kill();
    const Sequence change(view);
    for (PlayerInfoView* chip : playerInfoViews) {
        const bool isExpanded = IsExpanded(chip->playerId, playerOnTurn);
        const Vec2 size = isExpanded ? PlayerInfoView::expandedSize() : PlayerInfoView::defaultSize();
        // The place takes its final size here, without animation, because RestackPlayers stacks
        // the places by size after the loop.
        SetSize(chip->node().parent(), size);
        change.Join(chip->SwitchIsOnTurn(chip->playerId == playerOnTurn, isExpanded));
        // The chip's actual size is compared, so one caught halfway by the previous change still
        // gets its tween. Chips that already fit, such as both in a game of two, are left alone.
        if (chip->size() != size) {
            change.Join(Tweens::Resize(chip, size, isExpanded ? 1.5f : 0.8f).SetEase(Ease::OutBack));
        }
        change.Join(chip->ShowTimeLeft(false));
    }
    change.Join(RestackPlayers());
    if (showTimer) {
        // All clocks sink from the start of the sequence, in 0.3 seconds; the new player's clock
        // pops out at 0.8, when its own sinking is over.
        change.Insert(0.8f, PlayerInfoCardViewForPlayer(playerOnTurn)->ShowTimeLeft(true));
    }
    turnChange_ = change;
}

bool HudScreen::IsExpanded(const PlayerId& playerId, const PlayerId& playerOnTurn) const {
    // With four players on desktop only the one on turn is expanded; with three, everyone is.
    const std::size_t roomForFullNames = VarnelSettings::isDesktopPlatform() ? 3 : 2;
    return numberOfPlayers_ <= roomForFullNames || playerId == playerOnTurn;
}

// Stacks the places at their final positions at once, then plays each from its old position to the
// new one. Say the turn passes from the first of four desktop seats to the second: the second
// place starts 210 + 10 = 220 along the row and ends at 90 + 10 = 100, while the third stays at
// 320.
Tween HudScreen::RestackPlayers() {
    std::vector<Node*> places;
    std::vector<Vec2> oldPositions;
    for (PlayerInfoView* chip : playerInfoViews) {
        places.push_back(chip->node().parent());
        // The old positions have to be read before the stacking overwrites them.
        oldPositions.push_back(places.back()->localPosition());
    }
    UILayout::StackToExpandHorizontally(places, playersContainer, chipSpacing, 0, 0, /*adjustContainerWidth=*/false);

    const Sequence slide(view);
    for (std::size_t seat = 0; seat < places.size(); ++seat) {
        slide.Join(Tweens::MoveLocal(places[seat], oldPositions[seat], 0.2f).From());
    }
    return slide;
}

void HudScreen::UpdatePlayerTimer(const PlayerId& playerId, double secondsLeft, double reserveSecondsLeft) {
    PlayerInfoCardViewForPlayer(playerId)->timeLeftView->UpdateTimeForCurrentPlayer(secondsLeft, reserveSecondsLeft);
}

void HudScreen::UpdateAbandonedPlayers(const std::vector<PlayerId>& playersWhoAbandonedGame) {
    for (const PlayerId& playerId : playersWhoAbandonedGame) {
        PlayerInfoCardViewForPlayer(playerId)->MarkAsAbandoned();
    }
}

// Throws rather than returning null, which is why the callers here use the result unchecked.
PlayerInfoView* HudScreen::PlayerInfoCardViewForPlayer(const PlayerId& playerId) const {
    const auto chip = std::ranges::find(playerInfoViews, playerId, &PlayerInfoView::playerId);
    if (chip == playerInfoViews.end()) {
        throw std::out_of_range("No seat for the player " + playerId.ToString());
    }
    return *chip;
}
