/*
 * Fills a scrolling panel with one cell for each option and reports the name of the one that is
 * tapped. SetUp stores the options and reloads the collection view, which then asks this view, its
 * data source, for the count and the cells.
 */
#include "View/Scenes/MainMenuScene/Controls/Dropdown/DropdownSelectionView.h"

#include "KorvelUtilities/UIKit/UIComponents/CollectionView/CommonLayouts/UniformUICollectionViewLayout.h"
#include "KorvelUtilities/UIKit/UIComponents/CollectionView/UICollectionViewSlider.h"
#include "View/Scenes/MainMenuScene/Controls/Dropdown/DropdownCollectionViewCell.h"
#include "View/Scenes/MainMenuScene/Controls/Dropdown/DropdownSelectedValueView.h"

namespace {

/// Rows that run downwards from the list's top edge.
class DropdownCollectionViewLayout : public UniformUICollectionViewLayout {
public:
    // Negated, so that rows run downwards, and lowered by one more cell height. With cells 30
    // high, a base offset of 64 becomes -94.
    float ItemContentOffsetAlongAxis(int index) const override {
        return -UniformUICollectionViewLayout::ItemContentOffsetAlongAxis(index) - cellSize.y;
    }
};

} // namespace

void DropdownSelectionView::Initialize() {
    UIView::Initialize();
    UIObject::CreateImage(this, "Background", ThemeColor::MainMenu::dropdownPickerBackground, size());

    // Smaller by 2 each way, which leaves a rim of 1 of the background around the list.
    collectionView = UIObject::Create<UICollectionView>(this, "Options", size() - Vec2(2, 2));
    collectionView->SetScrollAxis(ScrollAxis::Vertical);
    collectionView->dataSource = this;

    auto* layout = collectionView->SetLayout<DropdownCollectionViewLayout>();
    layout->itemAnchor = ReferencePoint::TopLeft;
    layout->spacing = 2;
    layout->cellSize = DropdownSelectedValueView::defaultSize();

    auto* slider = UIObject::Create<UICollectionViewSlider>(this, "Slider");
    slider->AssignToCollectionView(collectionView);
    slider->LayOutOnCollectionView();
}

void DropdownSelectionView::SetUp(std::vector<std::string> options, std::string highlighted) {
    options_ = std::move(options);
    highlighted_ = std::move(highlighted);
    // Both fields must be set before this, as the cells are made from them.
    collectionView->ReloadData();
    collectionView->SetNormalizedContentOffset({0, 1}, /*animated=*/false);
}

int DropdownSelectionView::NumberOfItemsForCollectionView(UICollectionView* /*list*/) {
    return static_cast<int>(options_.size());
}

// The highlight goes by name, so options of the same name are highlighted together, and a name
// that is not in the list highlights none.
UICollectionViewCell* DropdownSelectionView::CellForIndexInCollectionView(UICollectionView* list, int index) {
    const std::string& option = options_.at(index);
    auto* cell = list->DequeueReusableCell<DropdownCollectionViewCell>(index);
    cell->SetUp(option, option == highlighted_);
    // The name is captured by copy, as SetUp may replace options_ while the cell lives. The
    // subscription goes into the cell's own bag, so that a reused cell does not report its former
    // option as well.
    cell->tapped().Subscribe(cell->disposables, [this, option] { optionTapped_.OnNext(option); });
    return cell;
}
