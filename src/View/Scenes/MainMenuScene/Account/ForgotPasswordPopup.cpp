/*
 * Lays out a form with two steps, asking for a code by mail and resetting the password with it,
 * and drives both. The popup stays open after the first, so the code can be typed below the
 * address. The second sends address and code through Submit, which closes the popup on success.
 */
#include "View/Scenes/MainMenuScene/Account/ForgotPasswordPopup.h"

#include "KorvelUtilities/BGEngine/Controllers/Server/User/UserAuthenticator.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"

namespace Keys = Texts::UI::Profile;

void ForgotPasswordView::Initialize() {
    UIView::Initialize();
    CreateFrame({.title = Keys::forgotPassword,
                 .size = {640, 415},
                 .growingRowCount = 2,
                 .xButtonOffset = {-20, -65},
                 .backgroundLift = 3,
                 .titleWidth = 300});

    emailInput = CreateEmailInput();
    Label* hint = CreateVerificationHint();
    sendCodeButton = CreateButton("Send Code Button", Keys::sendCode);
    verificationCodeInput = CreateVerificationCodeInput();
    resetPasswordButton = CreateButton("Reset Password Button", Keys::resetPassword);

    // Counted from the background's top and not the banner's. The banner starts 30 above that edge
    // and is 70 high, so it ends 40 below it and leaves 30 before this row.
    SetOffset(emailInput, ReferencePoint::Top, contentBackgroundImage, {0, -70});
    PlaceBelow(hint, emailInput, 15);
    PlaceBelow(sendCodeButton, hint, 7);
    PlaceBelow(verificationCodeInput, sendCodeButton, 30);
    PlaceBelow(resetPasswordButton, verificationCodeInput, 15);
    AnchorTo(errorMessageText, ReferencePoint::Bottom, {0, 30});
}

void ForgotPasswordPresenter::BindToScreen(ForgotPasswordScreen* screen) {
    ForgotPasswordView* form = screen->form;
    Bind(screen, form, &MainMenuSceneDirector::ExitResetPasswordInteraction);
    OnButtonTapped(form->sendCodeButton, [this, form] {
        const std::string email = TextOf(form->emailInput);
        SendCode(email, auth_.SendResetPasswordVerificationCode(email));
    });
    OnButtonTapped(form->resetPasswordButton, [this, form] { ResetPasswordTapped(*form); });
}

void ForgotPasswordPresenter::ResetPasswordTapped(const ForgotPasswordView& form) {
    const std::string email = TextOf(form.emailInput);
    const std::string code = TextOf(form.verificationCodeInput);
    // The code is asked for first, so with both fields empty only the missing code is reported.
    if (Require(!code.empty(), Keys::verificationCodeRequired) && Require(!email.empty(), Keys::emailRequired)) {
        Submit(auth_.ResetPassword(email, code), Keys::wrongVerificationCode);
    }
}
