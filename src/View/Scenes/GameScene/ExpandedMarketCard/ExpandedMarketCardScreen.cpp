/*
 * Shows a market card enlarged, with its tokens, its price, the take button and the auto end turn
 * option, and passes taps on without acting on them. AssembleView creates the lasting controls,
 * SetUp gives them their state, and PrepareCellToExpand adds a new card and places the take
 * controls around it. SetUp has to come before PrepareCellToExpand, because the layout measures
 * the explanation's text. Placement runs as a chain from the card to the button to the
 * explanation, so each step relies on the one before.
 */
#include "View/Scenes/GameScene/ExpandedMarketCard/ExpandedMarketCardScreen.h"

#include "Bundle/Images/Gameplay.h"
#include "Texts/Texts.h"
#include "View/Scenes/GameScene/Components/InGameCheckboxView.h"
#include "View/Scenes/GameScene/Tutorial/TutorialManager.h"
#include "View/Scenes/UIControls/ActionButton.h"
#include "View/Scenes/UIControls/BackgroundButton.h"

namespace {

namespace Pictures = BundleAssets::Image::Gameplay;
namespace Wording = Texts::UI::Gameplay;
using Explanation = ExpandedMarketCardScreen::TakeCardActionExplanation;

// Shared by the caption of the check box and the explanation, which adds 6 to it and so is 28
// high.
constexpr float textHeight = 22;

std::string ExpandedMarketCardText(Explanation explanation) {
    switch (explanation) {
    case Explanation::NotEnoughInspirationTokens:
        return Texts::Value(Wording::notEnoughInspirationTokens);
    case Explanation::AlreadyTakenCard:
        return Texts::Value(Wording::alreadyTakenCard);
    case Explanation::PaintingAlreadyMade:
        return Texts::Value(Wording::paintingAlreadyMade);
    case Explanation::FullInventory:
        return Texts::Value(Wording::fullInventory);
    case Explanation::WaitingForYourTurn:
        return Texts::Value(Wording::waitingForYourTurn);
    // Nothing needs explaining here, so it leaves the switch for the empty text below. A new
    // reason without a case of its own would end up there too.
    case Explanation::Allowed:
        break;
    }
    return {};
}

} // namespace

void ExpandedMarketCardScreen::AssembleView() {
    backgroundImage = UIObject::CreateImage(view, "Background", ThemeColor::Popup::inGameBackgroundOverlay);
    // Darker and denser towards the bottom, where the button and its explanation lie over the hand.
    backgroundImage->gradient = {Color::white, {0.3f, 0.3f, 0.4f, 1.6f}, /*isVertical=*/true};
    AnchorToStretchInParent(backgroundImage);
    outsideButton_ = backgroundImage->node().AddComponent<BackgroundButton>();

    xButton = UIObject::Create<ActionButton>(view, "Close", {64, 54});
    xButton->SetStyle(ActionButton::Style::Simple, ActionButton::ColorStyle::Blue, ActionButton::IconStyle::X,
                      ActionButton::Size::Small);

    CreateTakeControls();
    CreateAutoEndTurnOption();
    // LayOutEdges moves the close button and the panel of the auto end turn option, so both must
    // exist before this callback can run.
    FollowSafeArea([this](UIEdgeInsets insets) { LayOutEdges(insets); });
}

// Only creates the controls. Their places depend on the enlarged card, so LayOutTakeControls sets
// them once there is one.
void ExpandedMarketCardScreen::CreateTakeControls() {
    takeCardButton = UIObject::Create<ActionButton>(view, "Take Card", {235, 60});
    inspirationTokenToSpend =
        UIObject::Create<InspirationTokenView>(view, "Price", InspirationTokenView::defaultSize * 0.8f);
    inspirationTokenToSpend->SetSign(InspirationTokenView::Sign::Minus);

    explanationText =
        UIObject::CreateLabel(view, "Explanation", ThemeTextAttributes::Gameplay::expandedMarketCardExplanationText,
                              ThemeColor::Gameplay::expandedMarketCardExplanationText);
    // Lets a tap on the words reach what lies beneath them.
    explanationText->isHitTarget = false;
    explanationText->wraps = false;
    EnableAutoSize(explanationText, 14);
    inspirationTokenForExplanationImage_ = UIObject::CreateImage(view, "Explanation Token", Pictures::inspirationToken,
                                                                 InspirationTokenView::defaultSize * 0.5f);
}

void ExpandedMarketCardScreen::CreateAutoEndTurnOption() {
    constexpr float margin = 10;

    autoEndTurnBackground_ = UIObject::CreateImage(view, "Auto End Turn", Pictures::autoEndTurnBackground);
    checkboxView = UIObject::Create<InGameCheckboxView>(autoEndTurnBackground_, {}, InGameCheckboxView::defaultSize());
    Label* caption = UIObject::CreateLabel(
        autoEndTurnBackground_, "Caption", ThemeTextAttributes::Gameplay::autoEndTurnText,
        ThemeColor::Gameplay::autoEndTurnText, TextAlignment::Center, Texts::Value(Wording::autoEndTurn));
    caption->wraps = false;
    EnableAutoSize(caption, 14);

    // The caption is measured first because the panel's width follows from it. A caption that
    // would like 300 gets 245, and the panel is then as wide as the check box plus 245 plus 40. Of
    // those 40, 10 lie before the check box, 10 between it and the caption, and 20 after the
    // caption.
    SetSize(caption, std::min(caption->preferredWidth(), 245.f), textHeight);
    SetSize(autoEndTurnBackground_, checkboxView->width() + caption->width() + 4 * margin, 34);
    AnchorTo(checkboxView, ReferencePoint::Left, {margin, 3});
    SetOffset(caption, ReferencePoint::Left, ReferencePoint::Right, checkboxView, {margin, 0});
}

void ExpandedMarketCardScreen::SetUp(bool takeCardActionVisible, TakeCardActionExplanation takeCardActionExplanation,
                                     int priceToTake, bool autoEndTurnEnabled) {
    const bool isAllowed = takeCardActionExplanation == Explanation::Allowed;
    takeCardButton->SetActive(takeCardActionVisible);
    // The change is completed at once, so the button opens in its final state instead of fading
    // into it.
    takeCardButton->SetEnabled(isAllowed).Complete();

    // A free card shows no price, and neither does one whose take button is hidden.
    inspirationTokenToSpend->SetActive(takeCardActionVisible && priceToTake > 0);
    inspirationTokenToSpend->SetNumber(priceToTake);
    inspirationTokenToSpend->varnelGroup->alpha = isAllowed ? 1 : 0.5f;

    explanationText->SetActive(!isAllowed);
    explanationText->text = ExpandedMarketCardText(takeCardActionExplanation);
    // The picture follows the explanation's last word, and only the one about missing tokens calls
    // for it.
    inspirationTokenForExplanationImage_->SetActive(takeCardActionExplanation ==
                                                    Explanation::NotEnoughInspirationTokens);

    SetAutoEndTurn(autoEndTurnEnabled);
    // The tutorial sets the value itself, so the player gets no check box to change it.
    autoEndTurnBackground_->SetActive(!TutorialManager::isInTutorial());
}

// Changes the flag, the check box and the take button together, so the button's second line
// appears exactly when shouldAutoEndTurn is true. Nothing is saved here; that is left to the
// presenter.
void ExpandedMarketCardScreen::SetAutoEndTurn(bool enabled) {
    shouldAutoEndTurn_ = enabled;
    checkboxView->SetChecked(enabled);
    takeCardButton->SetStyle(enabled ? ActionButton::Style::WithTextAndHelperText : ActionButton::Style::WithText,
                             enabled ? ActionButton::ColorStyle::Green : ActionButton::ColorStyle::Purple);
    takeCardButton->SetText(Texts::Value(Texts::UI::Button::takeCard),
                            enabled ? Texts::Value(Texts::UI::Button::andEndTurn) : std::string(),
                            TextAlignment::Center, FontStyles::Normal, 26);
}

void ExpandedMarketCardScreen::PrepareCellToExpand(MarketArtCardView* sourceView,
                                                   const PositionData& marketCardPositionData, bool standsAside) {
    marketCardView = sourceView;
    // Kept for the take button, whose tap reports this position.
    marketCardPositionData_ = marketCardPositionData;
    standsAside_ = standsAside;

    cardView = UIObject::Create<ArtCardView>(view, "Enlarged Card", ArtCardView::sizeInMarket);
    cardView->SetUp(sourceView->cardEntity());
    cardView->SetIsInteractable(false);

    inspirationTokenToCollect = UIObject::Create<InspirationTokenView>(view, {}, InspirationTokenView::defaultSize);
    // The number is copied from the market's view, so the enlarged token doesn't follow later
    // changes there.
    inspirationTokenToCollect->SetNumber(sourceView->inspirationTokenView->number());
    inspirationTokenToCollect->SetSign(InspirationTokenView::Sign::Plus);
    inspirationTokenToCollect->SetActive(inspirationTokenToCollect->hasTokens());

    // The card goes first because the take controls are placed from its bottom edge.
    LayOutCard();
    LayOutTakeControls();
}

void ExpandedMarketCardScreen::LayOutCard() {
    const bool isTall = VarnelSettings::hasExtraVerticalSpace();
    cardView->node().SetScale(isTall ? 1.5f : 1.7f);
    // Standing aside puts the card 250 left of the centre. The token and the take controls go with
    // it, since they are placed relative to the card.
    AnchorTo(cardView, ReferencePoint::Center, {standsAside_ ? -250.f : 0.f, isTall ? 20.f : 40.f});
    SetOffset(inspirationTokenToCollect, ReferencePoint::TopLeft, ReferencePoint::TopRight, cardView, {20, 0});
}

// Works downwards from the card: the button under it, the price at the button's left edge, the
// explanation under the button, and the token picture after the explanation.
void ExpandedMarketCardScreen::LayOutTakeControls() {
    SetOffset(takeCardButton, ReferencePoint::Top, ReferencePoint::Bottom, cardView, {0, -20});
    SetOffset(inspirationTokenToSpend, ReferencePoint::Center, ReferencePoint::Left, takeCardButton, {-8, 2});

    // A long explanation shrinks rather than run into the check box.
    const float roomToTheRight = UILayout::DistanceVector(ReferencePoint::Center, takeCardButton, ReferencePoint::Left,
                                                          autoEndTurnBackground_, view)
                                     .x -
                                 10;
    // The explanation is centred under the button, so it may reach equally far to both sides. If
    // the option's panel begins 210 right of the button's centre, the room is 200 and the text
    // gets at most 400; a text of 300 keeps its 300.
    SetSize(explanationText, std::min(explanationText->preferredWidth(), 2 * roomToTheRight), textHeight + 6);
    SetOffset(explanationText, ReferencePoint::Top, ReferencePoint::Bottom, takeCardButton, {0, 3});
    SetOffset(inspirationTokenForExplanationImage_, ReferencePoint::Left, ReferencePoint::Right, explanationText,
              {10, 0});
}

void ExpandedMarketCardScreen::LayOutEdges(UIEdgeInsets insets) {
    // Without an inset the controls still keep 20 from the edge, and an inset of 44 moves them in
    // by 44.
    const float right = std::max(insets.right, 20.f);
    AnchorTo(xButton, ReferencePoint::TopRight, {-right, -10});
    AnchorTo(autoEndTurnBackground_, ReferencePoint::BottomRight, {-right, 20});
}

Observable<Unit> ExpandedMarketCardScreen::tappedOutside() const {
    return outsideButton_->tapped();
}

Observable<Unit> ExpandedMarketCardScreen::backTapped() const {
    return xButton->tapped();
}

Observable<Unit> ExpandedMarketCardScreen::autoEndTurnTapped() const {
    return checkboxView->tapped();
}

Observable<PositionData> ExpandedMarketCardScreen::takeCardButtonTapped() const {
    // The position is read at the tap, not when the observable is made, so one subscription serves
    // whichever card was prepared last.
    return takeCardButton->tapped().Select([this] { return marketCardPositionData_; });
}
