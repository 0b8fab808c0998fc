/*
 * Lays out a form row with a title on the left and a field on the right, which holds either an
 * editable text with an edit button or a fixed label. Initialize creates the parts for both, and
 * SetUp or SetUpAsLabel fills the ones it needs. Both share InitializeLayout, which works from the
 * row's present size, so a row that is resized later keeps its old layout.
 */
#include "View/Scenes/MainMenuScene/Controls/MainMenuInputView.h"

#include "Bundle/Images/Controls.h"
#include "Bundle/Images/MainMenu.h"

namespace Pictures = BundleAssets::Image;
namespace Colors = ThemeColor::MainMenu::PlayTab;

Vec2 MainMenuInputView::defaultSize() {
    return VarnelSettings::hasExtraVerticalSpace() ? Vec2(528, 26) : Vec2(528, 36);
}

void MainMenuInputView::Initialize() {
    UIView::Initialize();
    AnchorToStretchInParent(UIObject::CreateImage(this, "Background", Pictures::MainMenu::mainMenuInputViewBackground));
    inputBackgroundImage_ = UIObject::CreateImage(this, "Input Background", Pictures::MainMenu::inputViewBackground);
    inputText = UIObject::Create<UIInputText>(this, "TextInput");

    editIcon = UIObject::CreateImage(this, "Edit", Pictures::Controls::editIcon, {}, Colors::editIcon);
    editButton_ = editIcon->node().AddComponent<BasicButton>();

    titleText_ = UIObject::CreateLabel(this, "Title", ThemeTextAttributes::MainMenu::mainMenuInputTitle,
                                       ThemeColor::burgundy, TextAlignment::Left);
    FitOnOneLine(titleText_, 12);

    labelText = UIObject::CreateLabel(this, "Label", ThemeTextAttributes::Profile::labelText, Colors::labelText);
    labelText->isHitTarget = false;
    // Hidden until SetUpAsLabel asks for it.
    labelText->SetActive(false);
    // An address, like a name, comes from outside and may be of any length.
    StyleAsName(labelText, 10);
}

void MainMenuInputView::SetUp(std::string title, std::string_view input, int characterLimit,
                              std::string textPlaceholder, InputSize inputSize) {
    titleText_->text = std::move(title);
    InitializeLayout(inputSize);
    inputText->SetUp(input, characterLimit, Colors::inputText, std::move(textPlaceholder));
    inputText->SetAttributes(ThemeTextAttributes::Profile::inputText, TextAlignment::Center);
}

// SetUp does not bring the text field back, so a row should be given only one of the two set-ups.
void MainMenuInputView::SetUpAsLabel(std::string title, std::string text, InputSize inputSize) {
    titleText_->text = std::move(title);
    SetNameText(labelText, text);
    labelText->SetActive(true);
    // The edit button sits on the icon's node, so it goes with the icon.
    editIcon->SetActive(false);
    inputText->SetActive(false);
    InitializeLayout(inputSize);
}

float MainMenuInputView::InputWidth(InputSize inputSize) const {
    if (inputSize == InputSize::Small) {
        return 200;
    }
    return width() - (inputSize == InputSize::LongTitle ? 250 : 150);
}

// In a row of 528 by 36 the icon is 30. The default size gives a text of 378, a field of 378 + 30
// + 30 = 438 and a title of 528 - 438 - 12 = 78. A long title gets 178, and the small size has a
// text of 200, a field of 260 and a title of 100.
void MainMenuInputView::InitializeLayout(InputSize inputSize) {
    const float iconSide = height() - 6;
    const float fieldWidth = InputWidth(inputSize) + iconSide + 30;

    // Except in the small size, the row's width cancels out: the title gets 114 less the height,
    // or 214 less the height for a long title. A wider row therefore widens only the field.
    SetSize(titleText_, inputSize == InputSize::Small ? 100 : width() - fieldWidth - 12, 30);
    AnchorTo(titleText_, ReferencePoint::Left, {12, 0});
    SetSize(inputBackgroundImage_, fieldWidth, height());
    AnchorTo(inputBackgroundImage_, ReferencePoint::Right);

    SetSize(inputText, InputWidth(inputSize), defaultSize().y);
    SetOffset(inputText, ReferencePoint::Left, inputBackgroundImage_, {10, 0});
    SetSize(editIcon, iconSide, iconSide);
    SetOffset(editIcon, ReferencePoint::Right, inputBackgroundImage_, {-25, 0});
    // Centred with 10 less than the field's width, which leaves 5 at either end.
    SetSize(labelText, fieldWidth - 10, defaultSize().y);
    SetOffset(labelText, ReferencePoint::Center, inputBackgroundImage_);
}
