/*
 * Draws one option as a highlight picture with a button over it that carries the option's text.
 * The children take the cell's size once, in Initialize, and SetUp then fills them for each
 * option.
 */
#include "View/Scenes/MainMenuScene/Controls/Dropdown/DropdownCollectionViewCell.h"

#include "Bundle/Images/Backgrounds.h"

void DropdownCollectionViewCell::Initialize() {
    UICollectionViewCell::Initialize();
    highlightImage_ = UIObject::CreateSlicedImage(
        this, "Highlight", BundleAssets::Image::Background::white_cornerRadius_2, size(), ThemeColor::darkBlue);

    // The text is the button's child, so that a tap on it is the button's.
    overlayButton_ = UIObject::CreateWithComponent<BasicButton>(this, "Button", size());
    overlayButton_->SetStyle(UIButtonStyle::DarkOverlay);
    valueText_ =
        UIObject::CreateLabel(overlayButton_, "ValueText", ThemeTextAttributes::MainMenu::selectedDropdownValueText,
                              ThemeColor::MainMenu::selectedDropdownValueText);
    SetSize(valueText_, size());
}

void DropdownCollectionViewCell::SetUp(std::string name, bool isHighlighted) {
    valueText_->text = std::move(name);
    // Set both ways, as a reused cell may still show the highlight of its former option.
    highlightImage_->SetActive(isHighlighted);
}
