/*
 * Lays out a settings row with a title, a value right of the middle and a list that hangs from the
 * value. SetUp measures the title and turns what it lacks in width into a shift, which PlaceValue
 * applies to value, list and title together. Taps on the value and on the options go out as
 * observables, and the list opens or closes only through SetDropdownPickerOpened.
 */
#include "View/Scenes/MainMenuScene/Controls/Dropdown/DropdownPickerView.h"

#include "View/Scenes/MainMenuScene/Controls/Dropdown/DropdownSelectedValueView.h"
#include "View/Scenes/MainMenuScene/Controls/Dropdown/DropdownSelectionView.h"

namespace {

constexpr float valueOffset = 30;

/// From the title's end to the value, and from the value to the row's right end at the most.
constexpr float titleToValue = 16;
constexpr float valueToEnd = 10;

} // namespace

void DropdownPickerView::Initialize() {
    SettingsRow::Initialize();
    selectedView_ =
        UIObject::Create<DropdownSelectedValueView>(this, "Selected value", DropdownSelectedValueView::defaultSize());
    selectionView_ =
        UIObject::Create<DropdownSelectionView>(this, "Dropdown picker", DropdownSelectionView::defaultSize);
    PlaceValue(0);
    // Completing the fade at once has the list start out hidden, rather than fade away on screen.
    SetDropdownPickerOpened(false).Complete();
}

void DropdownPickerView::SetUp(std::string title) {
    // In a row 528 wide with a value 262 wide, the value starts at 133 + 30 = 163, which leaves
    // the title 147. A title that needs 180 gives a shift of 33, within the 133 - 30 - 10 = 93 of
    // room on the right.
    const float valueStart = (width() - selectedView_->width()) / 2 + valueOffset;
    SetTitle(std::move(title), valueStart - titleToValue);

    // A long title moves the value to the right, as far as the row has room there, rather than shrinking below the
    // titles of the other rows.
    const float roomOnTheRight = std::max(0.f, (width() - selectedView_->width()) / 2 - valueOffset - valueToEnd);
    // The room is never below 0, since std::clamp needs its upper bound to be no less than its
    // lower one. In a row 300 wide it would be 19 - 30 - 10 = -21.
    PlaceValue(std::clamp(titlePreferredWidth() - (valueStart - titleToValue), 0.f, roomOnTheRight));
}

// Call it after SetUp on both rows, as SetUp works out each shift anew. Shifts of 0 and 33 become
// 33 in both. The larger shift is not checked against the other row's room, so the rows should be
// equally wide.
void DropdownPickerView::AlignValues(DropdownPickerView& one, DropdownPickerView& other) {
    const float shift = std::max(one.valueShift_, other.valueShift_);
    one.PlaceValue(shift);
    other.PlaceValue(shift);
}

void DropdownPickerView::PlaceValue(float shift) {
    valueShift_ = shift;
    AnchorTo(selectedView_, ReferencePoint::Center, {valueOffset + shift, 0});
    SetOffset(selectionView_, ReferencePoint::Top, ReferencePoint::Bottom, selectedView_, {0, -2});
    SetTitleWidth((width() - selectedView_->width()) / 2 + valueOffset + shift - titleToValue);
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
    // Changes at once and not when the fade ends, so a toggle during the fade turns it round.
    isOpen_ = isOpen;
    return FadeAndUpdateInteractable(selectionView_->varnelGroup, isOpen ? 1 : 0, isOpen, 0.15f);
}

Vec2 DropdownPickerView::contentOffset() const {
    return selectionView_->collectionView->normalizedContentOffset();
}

// Call it after SetOptions, which resets the scroll position.
void DropdownPickerView::SetContentOffset(Vec2 offset) {
    selectionView_->collectionView->SetNormalizedContentOffset(offset, /*animated=*/false);
}
