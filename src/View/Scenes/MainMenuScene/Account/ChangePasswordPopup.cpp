/*
 * Lays out three password rows under the title banner and sends the change once the entries pass
 * two local checks. BindToScreen connects the button to ChangePasswordTapped, which reads the
 * fields at the moment of the tap. The base class then shows a complaint, or sends the request and
 * closes the popup on success.
 */
#include "View/Scenes/MainMenuScene/Account/ChangePasswordPopup.h"

#include "KorvelUtilities/BGEngine/Controllers/Server/User/UserAuthenticator.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"

namespace Keys = Texts::UI::Profile;

void ChangePasswordView::Initialize() {
    UIView::Initialize();
    CreateFrame({.title = Keys::changePassword,
                 .size = {640, 350},
                 .growingRowCount = 3,
                 .xButtonOffset = {-20, -55},
                 .backgroundLift = 11,
                 .bannerSize = {503, 80},
                 .titleWidth = 363});

    oldPasswordInput = CreatePasswordInput("Old password", Keys::oldPassword);
    newPasswordInput = CreatePasswordInput("New password", Keys::newPassword);
    repeatPasswordInput = CreatePasswordInput("Repeat password", Keys::repeatPassword);
    changePasswordButton = CreateButton("Change Password Button", Keys::changePassword);

    // Counted from the banner's top edge: the banner is 80 high, so 100 leaves 20 between it and
    // the first row.
    SetOffset(oldPasswordInput, ReferencePoint::Top, titleBackgroundImage, {0, -100});
    PlaceBelow(newPasswordInput, oldPasswordInput, 10);
    PlaceBelow(repeatPasswordInput, newPasswordInput, 10);
    PlaceBelow(changePasswordButton, repeatPasswordInput, 20);
    PlaceBelow(errorMessageText, changePasswordButton, 0);
}

void ChangePasswordPresenter::BindToScreen(ChangePasswordScreen* screen) {
    ChangePasswordView* form = screen->form;
    // Bind comes first, because Submit needs the exit that is given here.
    Bind(screen, form, &MainMenuSceneDirector::ExitChangePasswordInteraction);
    OnButtonTapped(form->changePasswordButton, [this, form] { ChangePasswordTapped(*form); });
}

void ChangePasswordPresenter::ChangePasswordTapped(const ChangePasswordView& form) {
    const std::string oldPassword = TextOf(form.oldPasswordInput);
    const std::string newPassword = TextOf(form.newPasswordInput);
    const std::string repeated = TextOf(form.repeatPasswordInput);
    // The checks stop at the first failure, so a missing repetition is reported as an empty field
    // and not as a mismatch.
    if (Require(!oldPassword.empty() && !newPassword.empty() && !repeated.empty(), Keys::allFieldsRequired) &&
        Require(newPassword == repeated, Keys::passwordsDontMatch)) {
        Submit(auth_.ChangePassword(oldPassword, newPassword), Keys::failedToChangePassword);
    }
}
