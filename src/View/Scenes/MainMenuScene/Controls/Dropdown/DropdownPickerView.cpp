#include "View/Scenes/MainMenuScene/Controls/Dropdown/DropdownPickerView.h"

#include "View/Scenes/MainMenuScene/Controls/Dropdown/DropdownSelectedValueView.h"
#include "View/Scenes/MainMenuScene/Controls/Dropdown/DropdownSelectionView.h"

namespace {

constexpr float valueOffset = 30;

} // namespace

void DropdownPickerView::Initialize() {
    SettingsRow::Initialize();
    selectedView_ =
        UIObject::Create<DropdownSelectedValueView>(this, "Selected value", DropdownSelectedValueView::defaultSize());
    AnchorTo(selectedView_, ReferencePoint::Center, {valueOffset, 0});

    selectionView_ =
        UIObject::Create<DropdownSelectionView>(this, "Dropdown picker", DropdownSelectionView::defaultSize);
    SetOffset(selectionView_, ReferencePoint::Top, ReferencePoint::Bottom, selectedView_, {0, -2});
    SetDropdownPickerOpened(false).Complete();
}

void DropdownPickerView::SetUp(std::string title) {
    SetTitle(std::move(title), (width() - selectedView_->width()) / 2 + valueOffset - 16);
}

void DropdownPickerView::SetOptions(std::vector<std::string> options, const std::string& selected) {
    selectedView_->SetSelectedItemText(selected);
    selectionView_->SetUp(std::move(options), selected);
}

Observable<Unit> DropdownPickerView::selectedItemTapped() const {
    return selectedView_->tapped();
}

Observable<std::string> DropdownPickerView::itemTapped() const {
    return selectionView_->optionTapped();
}

Tween DropdownPickerView::SetDropdownPickerOpened(bool isOpen) {
    isOpen_ = isOpen;
    return FadeAndUpdateInteractable(selectionView_->varnelGroup, isOpen ? 1 : 0, isOpen, 0.15f);
}

Vec2 DropdownPickerView::contentOffset() const {
    return selectionView_->collectionView->normalizedContentOffset();
}

void DropdownPickerView::SetContentOffset(Vec2 offset) {
    selectionView_->collectionView->SetNormalizedContentOffset(offset, /*animated=*/false);
}
