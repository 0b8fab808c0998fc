/*
 * Lays out an address and a password row with a sign-in button and a text link, and connects them.
 * The button sends the two entries when neither is empty and closes the popup on success. The link
 * hands over to the forgotten-password popup through the director and sends nothing.
 */
#include "View/Scenes/MainMenuScene/Account/SignInPopup.h"

#include "KorvelUtilities/BGEngine/Controllers/Server/User/UserAuthenticator.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"

namespace Keys = Texts::UI::Profile;

void SignInView::Initialize() {
    UIView::Initialize();
    CreateFrame({.title = Keys::signIn,
                 .size = {640, 350},
                 .growingRowCount = 2,
                 .xButtonOffset = {-20, -60},
                 .backgroundLift = 11,
                 .titleLift = 5});

    emailInput = CreateEmailInput();
    passwordInput = CreatePasswordInput("Password Input", Keys::password);
    signInButton = CreateButton("Sign In Button", Keys::signIn);

    Label* link =
        CreateLine("Forgot Password", ThemeColor::burgundy, RichTextTag::Wrap(Texts::Value(Keys::forgotPassword), "u"));
    link->fontStyle = FontStyles::SmallCaps;
    // CreateLine turns hits off, and without them the link could not be tapped.
    link->isHitTarget = true;
    // CreateLine made the label almost as wide as the panel; this narrows the tappable area to the
    // words. It follows the font style, which affects their width.
    SetWidth(link, link->preferredWidth());
    forgotPasswordButton = link->node().AddComponent<BasicButton>();

    SetOffset(emailInput, ReferencePoint::Top, titleBackgroundImage, {0, -100});
    PlaceBelow(passwordInput, emailInput, 10);
    PlaceBelow(errorMessageText, passwordInput, 5);
    AnchorTo(signInButton, ReferencePoint::Bottom, {0, 70});
    PlaceBelow(link, signInButton, 10);
}

void SignInPresenter::BindToScreen(SignInScreen* screen) {
    SignInView* form = screen->form;
    Bind(screen, form, &MainMenuSceneDirector::ExitSignInInteraction);
    // Unlike a button's tap, this one leaves the message line as it is.
    OnLinkTapped(form->forgotPasswordButton->tapped(), [this] { director_.EnterForgotPasswordInteraction(); });
    OnButtonTapped(form->signInButton, [this, form] { SignInTapped(*form); });
}

void SignInPresenter::SignInTapped(const SignInView& form) {
    const std::string email = TextOf(form.emailInput);
    const std::string password = TextOf(form.passwordInput);
    if (Require(!email.empty() && !password.empty(), Keys::allFieldsRequired)) {
        Submit(auth_.LogIn(email, password), Keys::incorrectEmailOrPassword);
    }
}
