/*
 * Builds the sandbox screen and keeps its slots, painting and Scoring Cards in step with the data
 * it is given. AssembleView creates the children from the tray upwards and places them last,
 * because the size of each row follows from the tray and the offsets follow from the finished
 * sizes. SetUp fills everything once. Later changes come in through SetScoringCards and
 * UpdatePainting, which touch only their own part. MoveElements slides the parts in and out by the
 * offsets that InitializeLayout registers.
 */
#include "View/Scenes/MainMenuScene/PaintingCreator/MainMenuPaintingCreatorScreen.h"

#include "Bundle/Images/Gameplay.h"
#include "GameModel/Domain/ScoringCard/ScoringCardEntity.h"

namespace {

/// How far the collection's tray reaches below the screen.
constexpr float trayOverhang = 20;
constexpr float scoringCardsSpacing = 25;
constexpr float gapBeforePainting = 35;

/// No painting is ever finished here.
constexpr int ribbonsCollected = 0;

} // namespace

// The order matters: CreatePaintingRows reads the tray's height, and InitializeLayout reads the
// sizes of all that was created before it.
void MainMenuPaintingCreatorScreen::AssembleView() {
    background = UIObject::CreateImage(view, "Background", BundleAssets::Image::Gameplay::gameplayBackground);
    AnchorToAspectFillInParent(background);
    CreateCollection();
    CreatePaintingRows();
    CreateBackButton();
    InitializeLayout();
}

void MainMenuPaintingCreatorScreen::CreateCollection() {
    // Wider than the view by 50, and a third of its height plus 30: a view 720 high gets a tray of
    // 270.
    const Vec2 traySize(view->width() + 50, view->height() / 3 + 30);
    inventoryContainer_ = UIObject::Create(view, "Inventory Cards Container", traySize);
    UIObject::CreateImage(inventoryContainer_, "Tray", BundleAssets::Image::Inventory::background, traySize);

    cardCollectionView = UIObject::Create<PaintingCreatorCardCollectionView>(inventoryContainer_, {},
                                                                             {view->width() - 50, traySize.y - 20});
    AnchorTo(cardCollectionView, ReferencePoint::Center, {0, 5});
}

void MainMenuPaintingCreatorScreen::CreatePaintingRows() {
    // The height above the visible part of the tray. The overhang is added back because that strip
    // of the tray takes no room on the screen: 720 + 20 - 270 leaves 470. The slots then get 0.55
    // of it, 258.5, and the Scoring Cards fit within 0.35 of it, 164.5, so a tenth remains for the
    // gaps.
    const float freeHeight = view->height() + trayOverhang - inventoryContainer_->height();
    const float slotHeight = 0.55f * freeHeight;
    paintingElementsView = UIObject::Create<PaintingElementsView>(view, "Painting Elements Container", {0, slotHeight});

    const Vec2 paintingSize = PaintingPreviewView::SizeForHeight(slotHeight);
    // The width of slots, gap and painting side by side. The Scoring Cards may take up nine tenths
    // of it, so the row above stays narrower than the row below. The slots' view has to exist by
    // now, since its width is read from it.
    const float rowWidth = paintingElementsView->width() + gapBeforePainting + paintingSize.x;
    scoringCardsView = UIObject::Create<ScoringCardsRowView>(
        view, "Scoring Cards Container",
        ScoringCardsRowView::SizeToFit(0.35f * freeHeight, 0.9f * rowWidth, scoringCardsSpacing), scoringCardsSpacing);
    paintingPreviewView = UIObject::Create<PaintingPreviewView>(view, {}, paintingSize);
}

void MainMenuPaintingCreatorScreen::CreateBackButton() {
    backButton = UIObject::Create<MainMenuButton>(view, "Back", MainMenuButton::smallSize());
    backButton->SetUp({}, MainMenuButton::Style::Simple, MainMenuButton::ColorStyle::Blue,
                      MainMenuButton::TextSize::Normal, MainMenuButton::IconStyle::Back);
    // The inset counts only where it exceeds 20: an inset of 44 puts the button 44 from the left
    // edge, an inset of 0 puts it at 20.
    FollowSafeArea([this](UIEdgeInsets insets) {
        AnchorTo(backButton, ReferencePoint::TopLeft, {std::max(insets.left, 20.f), -20});
    });
}

void MainMenuPaintingCreatorScreen::InitializeLayout() {
    AnchorTo(inventoryContainer_, ReferencePoint::Bottom, {0, -trayOverhang});

    // The slots and the painting are centred together.
    const float shift = (gapBeforePainting + paintingPreviewView->width()) / 2;
    // The slots move left by half of what stands to their right. With a painting 200 wide the
    // shift is (35 + 200) / 2 = 117.5. The Scoring Cards hang on the slots and add the same shift
    // back, which centres them over the whole row.
    AnchorTo(paintingElementsView, ReferencePoint::Center, {-shift, 40});
    paintingElementsView->LayOutSigns(12.5f);
    SetOffset(paintingPreviewView, ReferencePoint::BottomLeft, ReferencePoint::BottomRight, paintingElementsView,
              {gapBeforePainting, 0});
    SetOffset(scoringCardsView, ReferencePoint::Bottom, ReferencePoint::Top, paintingElementsView, {shift, 20});

    // Each part is given an offset towards its own side: the tray down, the slots left, the
    // Scoring Cards up and the painting right. For a view 720 high the tray's offset is 480, well
    // over its height of 270.
    slidingElements_.Remember(inventoryContainer_, {0, -view->height() / 1.5f});
    slidingElements_.Remember(paintingElementsView, {-view->width() / 1.2f, 0});
    slidingElements_.Remember(scoringCardsView, {0, view->height() / 3});
    slidingElements_.Remember(paintingPreviewView, {view->width() / 1.2f, 0});
}

void MainMenuPaintingCreatorScreen::SetUp(std::vector<const ArtCardEntity*> artCards,
                                          const ActiveScoringCards& scoringCards, const PaintingData& painting) {
    cardCollectionView->SetUp(std::move(artCards));
    paintingElementsView->SetUp(painting.paintingState);
    paintingPreviewView->SetUp(painting, PaintingPreviewView::BadgesPosition::Right, /*showBadgeScores=*/true);
    // The cards come before the ribbons, which are drawn on the card views that this call fills.
    SetScoringCards(scoringCards);
    ShowRibbonsOnScoringCards(painting.badgeScores);
}

// Leaves the ribbons that the painting earns alone. After a change of cards the caller also has to
// pass the newly scored painting to UpdatePainting.
void MainMenuPaintingCreatorScreen::SetScoringCards(const ActiveScoringCards& scoringCards) {
    for (const auto& [badgeType, cardView] : scoringCardsView->cardViews) {
        // Needs an entry for each ribbon colour in the row, with null where no card is chosen.
        const ScoringCardEntity* card = scoringCards.at(badgeType);
        if (card) {
            cardView->SetUp(card->model, ScoringCardStyle::Expanded, badgeType, ribbonsCollected);
        } else {
            cardView->SetUpAsEmpty(badgeType);
        }
        // Set in both cases, because the same view goes from filled to empty and back.
        cardView->EnableRemoveButton(card != nullptr);
    }
}

void MainMenuPaintingCreatorScreen::UpdatePainting(const PaintingData& painting) {
    paintingPreviewView->UpdatePainting(painting, /*shouldAnimateImages=*/true);
    ShowRibbonsOnScoringCards(painting.badgeScores);
}

void MainMenuPaintingCreatorScreen::ShowRibbonsOnScoringCards(const PerBadgeType<int>& paintingBadges) {
    for (const auto& [badgeType, cardView] : scoringCardsView->cardViews) {
        cardView->UpdateCollectableRibbons(ribbonsCollected, paintingBadges.at(badgeType));
    }
}

// Both directions use the same registered offsets, and the signs' animation is built around the
// slide so that the two form one tween.
Tween MainMenuPaintingCreatorScreen::MoveElements(bool moveIn) {
    return paintingElementsView->AnimateWithSigns(slidingElements_.Move(view, moveIn, 0.4f), moveIn);
}
