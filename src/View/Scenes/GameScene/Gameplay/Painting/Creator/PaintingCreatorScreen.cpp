/*
 * Builds the creator's views, places them for a phone or a desktop layout, and fills them from the
 * hand, the scoring cards and the painting in progress. AssembleView computes the layout, creates
 * the parts, positions them relative to one another and then registers their slides, which
 * ShowElements and HideElements play later. SetUp fills the finished views with data, and the
 * update methods refresh scores afterwards. The sink-in tweens remove groups of elements one by
 * one when a painting is done.
 */
#include "View/Scenes/GameScene/Gameplay/Painting/Creator/PaintingCreatorScreen.h"

#include "Bundle/Images/Gameplay.h"
#include "GameModel/Domain/ScoringCard/ScoringCardEntity.h"
#include "Texts/Texts.h"
#include "View/Scenes/GameScene/Gameplay/Painting/Creator/CardDragController.h"
#include "View/Scenes/GameScene/Gameplay/Painting/Creator/SinkInFromLast.h"
#include "View/Scenes/GameScene/Gameplay/Scoring/ScoringRulesView.h"

namespace {

constexpr float slideDuration = 0.4f;

Tween SinkIn(AnyNode element) {
    return TweenLibrary::SinkIn(element, 0.3f, 4);
}

} // namespace

// The layout comes first because the creation methods take their sizes from it. The hint must
// follow the inventory, since it is placed on the tray.
void PaintingCreatorScreen::AssembleView() {
    layout_ = PaintingCreatorLayout::ForScreen(view->size());

    const Vec2 backButtonSize = VarnelSettings::isDesktopPlatform() ? Vec2(42, 36) : Vec2(56, 48);
    backButton = UIObject::Create<ActionButton>(view, "Back", backButtonSize);
    backButton->SetStyle(ActionButton::Style::Simple, ActionButton::ColorStyle::Blue,
                         ActionButton::IconStyle::ArrowLeft, ActionButton::Size::Small);

    CreateInventory();
    CreateInventoryHint();
    // The width of 0 is a placeholder: the row takes its height from here and widens itself to fit
    // its contents.
    paintingElementsView =
        UIObject::Create<PaintingElementsView>(view, "Painting Elements Container", {0, layout_.paintingSlotHeight});
    CreateScoringViews();
    CreateBuilder();

    if (isMobile()) {
        LayOutForMobile();
    } else {
        LayOutForDesktop();
    }
    // Registered after the layout branch has placed both elements. The distances scale with the
    // view: at 1200 by 900 the hand's offset is 600 downwards and the row's is 1000 to the left.
    slidingElements_.Remember(inventoryContainer_, {0, -view->height() / 1.5f});
    slidingElements_.Remember(paintingElementsView, {-view->width() / 1.2f, 0});
}

void PaintingCreatorScreen::CreateInventory() {
    inventoryContainer_ = UIObject::Create(view, "Inventory Cards Container", layout_.inventoryCardSize);
    inventoryBackgroundImage_ =
        UIObject::CreateImage(inventoryContainer_, "Tray", BundleAssets::Image::Inventory::background);

    // Hand positions count from 0 in the order of inventorySlotViews, which is also the order in
    // which SetUpInventory deals the cards.
    int position = 0;
    for (auto*& slot : inventorySlotViews) {
        slot = UIObject::Create<CardSlotView>(inventoryContainer_, "Hand Slot", layout_.inventoryCardSize);
        slot->SetUpAsInventorySlot(PositionData::HandArtCard(position++));
    }
    UpdateInventoryLayout();
}

// Stacking sets the container's width, so the tray can be measured only afterwards. A container of
// 540 by 140 gets a tray of 580 by 170.
void PaintingCreatorScreen::UpdateInventoryLayout() {
    UILayout::StackToExpandHorizontally(inventorySlotViews, inventoryContainer_,
                                        PaintingCreatorLayout::inventoryCardsSpacing);
    SetSize(inventoryBackgroundImage_, inventoryContainer_->size() + PaintingCreatorLayout::trayPadding);
}

void PaintingCreatorScreen::CreateInventoryHint() {
    inventoryTitleBackgroundImage_ = UIObject::CreateImage(inventoryContainer_, "Explanation Background",
                                                           BundleAssets::Image::Gameplay::inventoryTitleBackground);
    actionExplanationText_ =
        UIObject::CreateLabel(inventoryContainer_, "Explanation text", ThemeTextAttributes::MainMenu::dragCardsText,
                              ThemeColor::Gameplay::paintingCreatorActionExplanationText);
    actionExplanationText_->text = Texts::Value(Texts::UI::Gameplay::paintingCreatorActionExplanation);
    EnableAutoSize(actionExplanationText_, 14);

    // Text that would be wider than 480 is held to that width and left to auto-sizing. A preferred
    // width of 600 gives a label of 480 and a band of 510, while 300 gives 300 and 330.
    SetSize(actionExplanationText_, std::min(actionExplanationText_->preferredWidth(), 480.f), 20);
    SetSize(inventoryTitleBackgroundImage_, actionExplanationText_->width() + 30, 32);
    // The band is centred on the tray's top edge, so half of its height of 32 stands above it.
    // That 16 is the hintOverhang which PaintingCreatorLayout.cpp reserves, so the two must change
    // together.
    SetOffset(inventoryTitleBackgroundImage_, ReferencePoint::Center, ReferencePoint::Top, inventoryBackgroundImage_);
    SetOffset(actionExplanationText_, ReferencePoint::Center, inventoryTitleBackgroundImage_);
}

// Both views are created whatever the layout, because SetUp, StopPulsingRibbons and the sink-in
// tweens use them without checking which one is active.
void PaintingCreatorScreen::CreateScoringViews() {
    scoringCardsView = UIObject::Create<ScoringCardsRowView>(view, "Scoring Cards Container", layout_.scoringCardsSize,
                                                             PaintingCreatorLayout::scoringCardsSpacing);
    scoringCardsView->SetActive(!isMobile());
    scoringRulesView = UIObject::Create<ScoringRulesView>(view, {}, layout_.scoringRulesSize);
    scoringRulesView->SetActive(isMobile());
}

void PaintingCreatorScreen::CreateBuilder() {
    paintingBuilderView = UIObject::Create<PaintingBuilderView>(view, {}, layout_.builderSize);
    finishPaintingExplanationText = UIObject::CreateLabel(
        view, "Finish Explanation", ThemeTextAttributes::Gameplay::paintingCreatorFinishPaintingExplanationText,
        ThemeColor::Gameplay::paintingCreatorFinishPaintingExplanationText);
    EnableAutoSize(finishPaintingExplanationText, 12);
}

// Works upwards from the hand: the row stands on the hint's band, and the builder hangs on the
// row. Each element must be placed before the next one is offset from it.
void PaintingCreatorScreen::LayOutForMobile() {
    AnchorTo(inventoryContainer_, ReferencePoint::Bottom, {-10, 15});
    SetOffset(paintingElementsView, ReferencePoint::Bottom, ReferencePoint::Top, inventoryTitleBackgroundImage_,
              {0, 25});
    paintingElementsView->LayOutSigns(21);
    SetOffset(paintingBuilderView, ReferencePoint::TopLeft, ReferencePoint::TopRight, paintingElementsView, {50, -5});

    SetOffset(scoringRulesView, ReferencePoint::BottomRight, ReferencePoint::BottomLeft, inventoryContainer_, {-55, 7});
    // Only the scoring view that this layout shows is given a slide.
    slidingElements_.Remember(scoringRulesView, {-view->width(), 0});
    FollowSafeArea([this](UIEdgeInsets insets) {
        // Keeps the button clear of a notch, but at least 20 from the edge: a left inset of 44
        // gives 44, and 0 gives 20.
        AnchorTo(backButton, ReferencePoint::TopLeft, {std::max(insets.left, 20.f), -10});
    });
}

// Starts from the row at the centre, unlike the mobile layout, and hangs the hand, the builder and
// the scoring cards on it. Moving the row therefore moves all three.
void PaintingCreatorScreen::LayOutForDesktop() {
    AnchorTo(
        paintingElementsView, ReferencePoint::Center,
        Vec2(VarnelSettings::isDesktopPlatform() ? -95 : -110, VarnelSettings::isTabletLikeAspectRatio() ? 55 : 42));
    paintingElementsView->LayOutSigns(11);
    SetOffset(inventoryContainer_, ReferencePoint::Top, ReferencePoint::Bottom, paintingElementsView, {10, -40});
    SetOffset(paintingBuilderView, ReferencePoint::TopLeft, ReferencePoint::TopRight, paintingElementsView, {30, 0});

    SetOffset(scoringCardsView, ReferencePoint::Bottom, ReferencePoint::Top, paintingElementsView, {0, 20});
    slidingElements_.Remember(scoringCardsView, {0, view->height() / 3});
    AnchorTo(backButton, ReferencePoint::TopLeft, {20, -10});
}

// The hand, the slots and the builder are filled from the same painting data, so a card dimmed in
// the hand is one that lies in the painting.
void PaintingCreatorScreen::SetUp(const std::vector<const ArtCardEntity*>& artCardsInInventory,
                                  const ActiveScoringCards& scoringCards,
                                  const PerBadgeType<int>& numberOfBadgesPerType,
                                  const PaintingData& paintingInProgressData, FinishPaintingExplanation explanation) {
    SetUpInventory(artCardsInInventory, paintingInProgressData.paintingState.artCards);
    // Runs on mobile too, where this row exists but is inactive. Each badge type of the row needs
    // an entry in both scoringCards and numberOfBadgesPerType.
    for (const auto& [badgeType, card] : scoringCardsPerBadgeType()) {
        card->SetUp(scoringCards.at(badgeType)->model, ScoringCardStyle::Expanded, badgeType,
                    numberOfBadgesPerType.at(badgeType));
    }
    paintingElementsView->SetUp(paintingInProgressData.paintingState);
    paintingBuilderView->SetUp(paintingInProgressData);
    ShowExplanation(explanation);
}

// A card used in the painting keeps its place in the hand, dimmed and not interactable, while its
// slot in the painting shows it as well. With cards A, B, C in the hand and B in the painting,
// only the second slot is dimmed. A hand larger than the number of slots throws.
void PaintingCreatorScreen::SetUpInventory(const std::vector<const ArtCardEntity*>& artCards,
                                           const PaintingCards& cardsInPainting) {
    for (std::size_t position = 0; position < artCards.size(); ++position) {
        CardSlotView* slot = inventorySlotViews.at(position);
        // The card has to be added before its cardView is dimmed below.
        slot->AddCard(artCards[position]);
        if (std::ranges::count(cardsInPainting, artCards[position]) > 0) {
            slot->cardView->varnelGroup->alpha = CardDragController::dimmedAlpha;
            slot->cardView->interactable = false;
        }
    }
}

// The text is set even for Allowed, where the label is hidden and what it says doesn't matter.
void PaintingCreatorScreen::ShowExplanation(FinishPaintingExplanation explanation) {
    Label* label = finishPaintingExplanationText;
    label->SetActive(explanation != FinishPaintingExplanation::Allowed);
    label->text = Texts::Value(explanation == FinishPaintingExplanation::WaitingForYourTurn
                                   ? Texts::UI::Gameplay::waitingForYourTurn
                                   : Texts::UI::Gameplay::cantFinishPaintingOnTheSameTurn);
    SetWidth(label, paintingBuilderView->width() + 30);
    // The preferred height depends on how the text wraps, so it is read after the text and the
    // width are set.
    SetHeight(label, label->preferredHeight());
    SetOffset(label, ReferencePoint::Top, ReferencePoint::Bottom, paintingBuilderView, {0, -10});
}

// Refreshes just the scoring view that is on show. The column's cards are matched by their own
// badge type, not by their position, and a card without one throws.
void PaintingCreatorScreen::UpdateScoringCards(const PerBadgeType<int>& playerBadges,
                                               const PerBadgeType<int>& paintingBadges) {
    if (!isMobile()) {
        scoringCardsView->UpdateCollectableRibbons(playerBadges, paintingBadges);
        return;
    }
    for (auto* card : scoringRulesView->scoringCardViews) {
        const PointsBadgeType badgeType = card->pointsBadgeType().value();
        card->UpdateCollectableRibbons(playerBadges.at(badgeType), paintingBadges.at(badgeType));
    }
}

void PaintingCreatorScreen::UpdateScoringRulesView(const PerBadgeType<std::vector<int>>& pointsPerBadgeForType,
                                                   const PerBadgeType<int>& numberOfBadgesPerType) {
    scoringRulesView->UpdateCollectedRibbons(pointsPerBadgeForType, numberOfBadgesPerType);
}

void PaintingCreatorScreen::UpdateBadgeScoresForPainting(const PerBadgeType<int>& badges) {
    paintingBuilderView->paintingPreviewView->UpdateBadgeScores(badges);
}

// Stops both scoring views, so it needs no check of the layout.
void PaintingCreatorScreen::StopPulsingRibbons() {
    scoringCardsView->StopAllAnimations();
    for (const ScoringCardView* card : scoringRulesView->scoringCardViews) {
        card->pointsPerBadgeView->StopAllAnimations();
    }
}

// The slide is handed to the row, which adds the plus and equals signs to it with their own
// timing.
Tween PaintingCreatorScreen::ShowElements() {
    return paintingElementsView->AnimateWithSigns(MoveElements(true, slideDuration), true);
}

Tween PaintingCreatorScreen::HideElements() {
    return paintingElementsView->AnimateWithSigns(MoveElements(false, slideDuration), false);
}

// The slots go first, starting from the last. The tray, the band and the hint's text follow
// together at 0.5.
Tween PaintingCreatorScreen::SinkInInventoryElements() {
    return SinkInFromLast(view, inventorySlotViews)
        .Insert(0.5f, SinkIn(inventoryBackgroundImage_))
        .Join(SinkIn(inventoryTitleBackgroundImage_))
        .Join(SinkIn(actionExplanationText_));
}

Tween PaintingCreatorScreen::SinkInScoringRulesView() {
    return SinkInFromLast(view, scoringRulesView->scoringCardViews);
}

Tween PaintingCreatorScreen::SinkInSilverRibbonScoringView() {
    return SinkIn(scoringRulesView->silverRibbonScoringView);
}

Tween PaintingCreatorScreen::MovePainting(Vec2 toPosition, float duration) {
    return Tweens::MoveLocal(paintingBuilderView, toPosition, duration).SetEase(Ease::InOutCubic);
}
