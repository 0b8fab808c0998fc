#pragma once

#include "View/Scenes/MainMenuScene/Controls/SettingsRow.h"

class DropdownSelectedValueView;
class DropdownSelectionView;

/// A titled row with a value, and a list of options that hangs below it. It only shows and reports: its owner opens
/// and closes it, and tells it what is chosen.
class DropdownPickerView : public SettingsRow {
public:
    void Initialize() override;
    void SetUp(std::string title);

    /// Puts the values of two rows, one above the other, where the one with the longer title has them.
    static void AlignValues(DropdownPickerView& one, DropdownPickerView& other);

    /// Shows `selected` in the row, and highlights it in the list if it is among the options.
    void SetOptions(std::vector<std::string> options, const std::string& selected);

    Observable<Unit> selectedItemTapped() const;

    /// The option's name.
    Observable<std::string> itemTapped() const;

    bool isDropdownPickerOpen() const { return isOpen_; }
    Tween SetDropdownPickerOpened(bool isOpen);
    void ToggleDropdownPicker() { SetDropdownPickerOpened(!isOpen_); }

    /// How far the list is scrolled, as a share, so that it carries over to a screen with rows of another height.
    Vec2 contentOffset() const;
    void SetContentOffset(Vec2 offset);

private:
    /// The value, and the list below it, `shift` to the right of where they stand by default.
    void PlaceValue(float shift);

    DropdownSelectedValueView* selectedView_ = nullptr;
    DropdownSelectionView* selectionView_ = nullptr;
    bool isOpen_ = false;
    float valueShift_ = 0;
};
