/*
 * Shows the active Scoring Cards in a row above a panel that explains the selected one. SetUp
 * fills the cards and explains the first selection at once, while SelectScoringCard swaps the
 * explanation in an animation. Both record the selection before the overlays are updated, because
 * the overlays are drawn from it. A single tween holds the running swap, so a new selection or the
 * screen's leaving can end it.
 */
#include "View/Scenes/GameScene/ExpandedScoringCard/ScoringCardsScreen.h"

#include "GameModel/Domain/ScoringCard/ScoringCardEntity.h"
#include "View/Scenes/UIControls/ActionButton.h"

void ScoringCardsScreen::AssembleView() {
    backgroundImage = UIObject::CreateImage(view, "Background", ThemeColor::Popup::scoringScreenBackgroundOverlay);
    AnchorToStretchInParent(backgroundImage);

    xButton = UIObject::Create<ActionButton>(view, "Close", {64, 54});
    xButton->SetStyle(ActionButton::Style::Simple, ActionButton::ColorStyle::Blue, ActionButton::IconStyle::X,
                      ActionButton::Size::Small);
    FollowSafeArea([this](UIEdgeInsets insets) {
        AnchorTo(xButton, ReferencePoint::TopRight, {-std::max(insets.right, 20.f), -10});
    });

    CreateCards();
    scoringCardClarificationView =
        UIObject::Create<ScoringCardClarificationView>(view, {}, ScoringCardClarificationView::defaultSize);
    AnchorTo(scoringCardClarificationView, ReferencePoint::Center, {0, -123});
}

void ScoringCardsScreen::CreateCards() {
    const Vec2 cardSize = ScoringCardView::defaultSize * (VarnelSettings::hasEnoughHorizontalSpace() ? 1.2f : 1.1f);
    auto* container = UIObject::Create(view, "Scoring Cards Container", cardSize);
    // The loop variable refers to the array's own pointer, so assigning it fills scoringCardViews.
    for (ScoringCardView*& cardView : scoringCardViews) {
        cardView = UIObject::Create<ScoringCardView>(container, {}, cardSize);
    }
    UILayout::StackToExpandHorizontally(scoringCardViews, container, 30);
    AnchorTo(container, ReferencePoint::Top, {0, VarnelSettings::hasExtraVerticalSpace() ? -80.f : -50.f});
}

void ScoringCardsScreen::SetUp(const ActiveScoringCards& scoringCardPerBadgeType,
                               const ScoringCardId& scoringCardToPreview) {
    for (std::size_t index = 0; const auto& [type, card] : scoringCardPerBadgeType) {
        // The views are filled from the left in the collection's order, and at() throws if there
        // are more cards than views.
        scoringCardViews.at(index++)->SetUp(card->model, ScoringCardView::CardStyle::Expanded, type);
    }
    currentSelectedScoringCard_ = scoringCardToPreview;
    UpdateActiveScoringCardImage(scoringCardToPreview);
    UpdateScoringCardOverlays();
}

void ScoringCardsScreen::SelectScoringCard(const ScoringCardId& id) {
    // A tap on the card already explained does nothing, so it neither replays the sound nor
    // restarts the animation.
    if (id != currentSelectedScoringCard_) {
        currentSelectedScoringCard_ = id;
        SwitchClarificationView(id);
        UpdateScoringCardOverlays();
    }
}

void ScoringCardsScreen::ViewWillResignFront() {
    // Or the panel would pop out again while the screen is leaving.
    clarificationSwitch_.Complete();
}

void ScoringCardsScreen::SwitchClarificationView(const ScoringCardId& id) {
    constexpr float duration = 0.3f;
    constexpr float overshoot = 4;

    // Ends a swap still under way, so two never move the panel at once and quick taps leave the
    // last card explained.
    clarificationSwitch_.Kill();
    AudioController::PlayEffect(BundleAssets::Sound::whooshInLightAndFast);
    clarificationSwitch_ = Sequence(view)
                               .Append(TweenLibrary::SinkIn(scoringCardClarificationView, duration, overshoot))
                               .AppendCallback([this, id] { UpdateActiveScoringCardImage(id); })
                               .AppendInterval(0.2f)
                               .Append(TweenLibrary::PopOut(scoringCardClarificationView, duration, overshoot));
}

void ScoringCardsScreen::UpdateScoringCardOverlays() {
    for (ScoringCardView* cardView : scoringCardViews) {
        // Covers the cards that aren't selected, which leaves the explained one standing out.
        cardView->SetCardOverlayEnabled(cardView->cardId() != currentSelectedScoringCard_);
    }
}

Observable<Unit> ScoringCardsScreen::backTapped() const {
    return xButton->tapped();
}
