/*
 * Serves as the data source of its own grid: it supplies the cells and turns a tap on one into the
 * choice that `cellTapped` reports. `Initialize` builds the grid and the slider, and `SetUp` then
 * loads the cells.
 */
#include "View/Scenes/MainMenuScene/SelectScoringCard/ScoringCardsContentView.h"

#include "GameModel/Domain/Library/Library.h"
#include "View/Scenes/GameScene/Gameplay/Scoring/ScoringCardView.h"
#include "View/Scenes/MainMenuScene/GridCollectionViewLayout.h"
#include "View/Scenes/MainMenuScene/SelectScoringCard/ScoringCardsCollectionViewCell.h"

namespace {

// The cell keeps the card's proportions. A width of 506 gives two cells of 241 or three of about
// 160.7.
GridCollectionViewLayout::Grid GridOfWidth(float width) {
    constexpr float gapsAndMargins = 24;
    constexpr float verticalInset = 9.5f;
    const int cardsPerRow = VarnelSettings::hasExtraVerticalSpace() ? 3 : 2;
    const float cellWidth = (width - gapsAndMargins) / static_cast<float>(cardsPerRow);
    return {.cellsPerRow = cardsPerRow,
            .cellSize = {cellWidth, cellWidth * ScoringCardView::defaultSize.y / ScoringCardView::defaultSize.x},
            .spacing = {6, 14},
            .topInset = verticalInset,
            .bottomInset = verticalInset};
}

} // namespace

void ScoringCardsContentView::Initialize() {
    UIView::Initialize();
    collectionView = UIObject::Create<UICollectionView>(this, "Grid", size());
    collectionView->SetScrollAxis(ScrollAxis::Vertical);
    // The grid is worked out once from the width at this moment, so the view must have its size by
    // now.
    collectionView->SetLayout<GridCollectionViewLayout>(GridOfWidth(width()));
    collectionView->dataSource = this;

    slider_ = UIObject::Create<UICollectionViewSlider>(this);
    slider_->AssignToCollectionView(collectionView);
    slider_->handleImage->color = ThemeColor::burgundy.WithAlpha(0.6f);
    slider_->progressBackgroundImage->color = ThemeColor::burgundy.WithAlpha(0.12f);
}

void ScoringCardsContentView::SetUp(const Choice& presentChoice) {
    // Stored before the reload, because the cells are compared with it as they are made.
    presentChoice_ = presentChoice;
    collectionView->ReloadData();
    collectionView->SetNormalizedContentOffset({0, 1}, /*animated=*/false);

    slider_->LayOutOnCollectionView();
    slider_->node().anchoredPosition.x += 10;
}

int ScoringCardsContentView::NumberOfItemsForCollectionView(UICollectionView* /*list*/) {
    // One more than the library holds, for the random card.
    return 1 + static_cast<int>(Library::ScoringCard::all().size());
}

UICollectionViewCell* ScoringCardsContentView::CellForIndexInCollectionView(UICollectionView* list, int index) {
    // Index 0 is the random card, so index 1 is the library's first. Two empty choices are equal,
    // which highlights the random card when none is set.
    const Choice choice = index == 0 ? Choice() : Library::ScoringCard::all()[index - 1].id;
    auto* cell = list->DequeueReusableCell<ScoringCardsCollectionViewCell>(index);
    cell->SetUp(choice, choice == presentChoice_);
    // The cell clears this bag on release; otherwise a reused cell would also report its earlier
    // choice.
    cell->overlayButton->tapped().Subscribe(cell->disposables, [this, choice] { cellTapped_.OnNext(choice); });
    return cell;
}
