/*
 * Lays out a two-step registration form and drives both steps. The first button asks for a code to
 * be mailed and leaves the popup open, so that the code can be typed into the same form. The
 * second reads the four fields, checks them in order and registers the user; success closes the
 * popup.
 */
#include "View/Scenes/MainMenuScene/Account/CreateAccountPopup.h"

#include "KorvelUtilities/BGEngine/Controllers/Server/User/UserAuthenticator.h"
#include "KorvelUtilities/UIKit/UIUtilities/EmailValidator.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"

namespace Keys = Texts::UI::Profile;

void CreateAccountView::Initialize() {
    UIView::Initialize();
    CreateFrame({.title = Keys::createAccount,
                 .size = {786, 445},
                 .growingRowCount = 3,
                 .xButtonOffset = {-30, -15},
                 .backgroundLift = std::nullopt});

    emailInput = CreateEmailInput();
    passwordInput = CreatePasswordInput("Password Input", Keys::password);
    repeatPasswordInput = CreatePasswordInput("Repeat Password Input", Keys::repeatPassword);
    Label* hint = CreateVerificationHint();
    sendCodeButton = CreateButton("Send Code Button", Keys::sendCode);
    verificationCodeInput = CreateVerificationCodeInput();
    createAccountButton = CreateButton("Create Account Button", Keys::createAccount);

    // The row's bottom edge lies 130 below the banner's top; with a banner 70 high, that is 60
    // below the banner.
    SetOffset(emailInput, ReferencePoint::Bottom, ReferencePoint::Top, titleBackgroundImage, {0, -130});
    PlaceBelow(passwordInput, emailInput, 10);
    PlaceBelow(repeatPasswordInput, passwordInput, 10);
    PlaceBelow(hint, repeatPasswordInput, 10);
    PlaceBelow(sendCodeButton, hint, 5);
    PlaceBelow(verificationCodeInput, sendCodeButton, 40);
    PlaceBelow(createAccountButton, verificationCodeInput, 10);
    // Held at the panel's bottom and not chained to the rows, so moving a row leaves the message
    // where it is.
    AnchorTo(errorMessageText, ReferencePoint::Bottom, {0, 40});
}

void CreateAccountPresenter::BindToScreen(CreateAccountScreen* screen) {
    CreateAccountView* form = screen->form;
    Bind(screen, form, &MainMenuSceneDirector::ExitCreateAccountInteraction);
    OnButtonTapped(form->sendCodeButton, [this, form] {
        // Read on each tap, so a corrected address is used the next time.
        const std::string email = TextOf(form->emailInput);
        SendCode(email, auth_.SendRegistrationVerificationCode(email));
    });
    OnButtonTapped(form->createAccountButton, [this, form] { CreateAccountTapped(*form); });
}

void CreateAccountPresenter::CreateAccountTapped(const CreateAccountView& form) {
    const std::string email = TextOf(form.emailInput);
    const std::string password = TextOf(form.passwordInput);
    const std::string repeated = TextOf(form.repeatPasswordInput);
    const std::string code = TextOf(form.verificationCodeInput);
    // The order decides which complaint is seen: with every field empty it is the missing code.
    // The format is tested after emptiness, so that an empty address counts as a missing field and
    // not as a malformed one.
    if (Require(!code.empty(), Keys::verificationCodeRequired) &&
        Require(!email.empty() && !password.empty() && !repeated.empty(), Keys::allFieldsRequired) &&
        Require(EmailValidator::ValidateEmail(email), Keys::wrongEmailFormat) &&
        Require(password == repeated, Keys::passwordsDontMatch)) {
        Submit(auth_.Register(email, password, code), Keys::failedToCreateAccount);
    }
}
