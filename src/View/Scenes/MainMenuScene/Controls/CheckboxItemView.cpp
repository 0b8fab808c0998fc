/*
 * Builds a settings row with a checkbox at its right end and a thin line between it and the title.
 */
#include "View/Scenes/MainMenuScene/Controls/CheckboxItemView.h"

void CheckboxItemView::Initialize() {
    SettingsRow::Initialize();
    verticalLine_ = UIObject::CreateImage(this, "Vertical Line", ThemeColor::burgundy);
    checkboxView = UIObject::Create<MainMenuCheckboxView>(this, "Checkbox", MainMenuCheckboxView::defaultSize());
}

void CheckboxItemView::SetUp(std::string title) {
    // A row 400 wide with a checkbox 40 wide leaves 308 for the title.
    SetTitle(std::move(title), width() - checkboxView->width() - 52);
    AnchorTo(checkboxView, ReferencePoint::Right, {-15, 0});
    SetSize(verticalLine_, 2, height() - 2);
    SetOffset(verticalLine_, ReferencePoint::Right, ReferencePoint::Left, checkboxView, {-15, 0});
}
