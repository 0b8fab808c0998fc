/*
 * Shows the chosen value on a pink strip with a knob at its right end, under a button that spans
 * the whole view. The children take the view's size in Initialize, so it must be set by then.
 */
#include "View/Scenes/MainMenuScene/Controls/Dropdown/DropdownSelectedValueView.h"

#include "Bundle/Images/MainMenu.h"

// The list's rows take this size too, so a change here also changes how many of them fit into the
// panel.
Vec2 DropdownSelectedValueView::defaultSize() {
    return VarnelSettings::hasExtraVerticalSpace() ? Vec2(262, 22) : Vec2(262, 30);
}

void DropdownSelectedValueView::Initialize() {
    UIView::Initialize();
    UIObject::CreateImage(this, "Background", ThemeColor::pink, size());

    selectedItemText_ = UIObject::CreateLabel(this, "Value", ThemeTextAttributes::MainMenu::selectedDropdownValueText,
                                              ThemeColor::MainMenu::selectedDropdownValueText);
    SetSize(selectedItemText_, size());

    auto* knob = UIObject::CreateImage(this, "DropdownKnob", BundleAssets::Image::MainMenu::dropdownKnob, {10, 8});
    AnchorTo(knob, ReferencePoint::Right, {-10, 0});

    button_ = UIObject::CreateWithComponent<BasicButton>(this, "Button", size());
    button_->SetStyle(UIButtonStyle::DarkOverlay);
}
