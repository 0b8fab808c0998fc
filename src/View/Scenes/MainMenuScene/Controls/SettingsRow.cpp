/*
 * Draws a strip with a left-aligned title, whose width the subclass sets to leave room for its
 * control.
 */
#include "View/Scenes/MainMenuScene/Controls/SettingsRow.h"

#include "Bundle/Images/MainMenu.h"

void SettingsRow::Initialize() {
    UIView::Initialize();
    AnchorToStretchInParent(
        UIObject::CreateSlicedImage(this, "Background", BundleAssets::Image::MainMenu::playerRowBackground));
    titleText_ = UIObject::CreateLabel(this, "Title", ThemeTextAttributes::MainMenu::optionsText(),
                                       ThemeColor::burgundy, TextAlignment::Left);
    FitOnOneLine(titleText_, 10);
}

void SettingsRow::SetTitle(std::string title, float titleWidth) {
    titleText_->text = std::move(title);
    SetTitleWidth(titleWidth);
}

// Keeps the text, so a subclass can set the title, measure it and then settle the width, as
// DropdownPickerView does.
void SettingsRow::SetTitleWidth(float titleWidth) {
    SetSize(titleText_, titleWidth, 32);
    AnchorTo(titleText_, ReferencePoint::Left, {10, 0});
}

// Measures the text it has now, so set the title first.
float SettingsRow::titlePreferredWidth() const {
    return titleText_->preferredWidth();
}
