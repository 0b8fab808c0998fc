/*
 * Builds the form with a single key field, a line for errors below it and the action button. The
 * frame comes from the base class and must exist first, since the field is placed under its title.
 * The pencil icon follows the field's focus through subscriptions that end with the screen.
 */
#include "View/Scenes/MainMenuScene/Play/Online/Popups/JoinPrivateGameScreen.h"

#include "Bundle/Images/Icons.h"
#include "Bundle/Images/MainMenu.h"
#include "KorvelUtilities/UIKit/UIControls/UIInputText.h"
#include "View/Scenes/MainMenuScene/Controls/MainMenuButton.h"
#include "View/Scenes/MainMenuScene/Controls/MainMenuInputView.h"
#include "View/UIUtils/UIConstants.h"

namespace Keys = Texts::UI::MainMenu;
namespace Pictures = BundleAssets::Image;

std::string JoinPrivateGameScreen::privateCode() const {
    return privateKeyInputView_->inputText->inputField->text();
}

void JoinPrivateGameScreen::AssembleView() {
    CreateFrame({600, 280}, Pictures::MainMenu::OnlineGameTab::joinPrivateGameTitleBackground,
                ThemeTextAttributes::MainMenu::OnlineGameTab::joinPrivateGameTitleText, Keys::joinPrivateGame);
    // Made before the error line, which takes its width and place from the field.
    CreateKeyInput();
    CreateArt(Pictures::MainMenu::ArtImage::stork, {186, 168}, ReferencePoint::BottomLeft, {-20, -20});

    // Created without text, so the line stays blank until UpdateErrorMessageText is called.
    errorMessageText_ =
        UIObject::CreateLabel(content, "Error", ThemeTextAttributes::Profile::accountInfoText, ThemeColor::red);
    errorMessageText_->wraps = false;
    SetSize(errorMessageText_, privateKeyInputView_->width(), 22);
    SetOffset(errorMessageText_, ReferencePoint::Top, ReferencePoint::Bottom, privateKeyInputView_, {0, -20});
    CreateButtons(Keys::joinGame, MainMenuButton::largeSize);
}

void JoinPrivateGameScreen::CreateKeyInput() {
    privateKeyInputView_ =
        UIObject::Create<MainMenuInputView>(content, "Private Key Input", {350, MainMenuInputView::defaultSize().y});
    // The length limit is given to the input here; privateCode() does no check of its own.
    privateKeyInputView_->SetUp(Texts::Value(Keys::key), {}, UIConstants::maxCharactersInPrivateKey,
                                Texts::Value(Keys::privateKey), MainMenuInputView::InputSize::Small);
    SetOffset(privateKeyInputView_, ReferencePoint::Top, ReferencePoint::Bottom, titleBackgroundImage, {0, -40});
    SetOffset(CreateIcon("Key Image", Pictures::Icons::keyIcon, {39, 20}), ReferencePoint::Right, ReferencePoint::Left,
              privateKeyInputView_, {-20, 0});

    TextInput* field = privateKeyInputView_->inputText->inputField;
    Image* editIcon = privateKeyInputView_->editIcon;
    // The icon makes way while the player types and returns when editing ends, whether or not
    // anything was entered.
    field->selected().Subscribe(this, [editIcon] { editIcon->SetActive(false); });
    field->editEnded().Subscribe(this, [editIcon] { editIcon->SetActive(true); });
    // A tap on the edit button starts editing just as a tap on the field would, so the icon is
    // hidden by the same path.
    privateKeyInputView_->editButtonTapped().Subscribe(this, [field] { field->Activate(); });
}
