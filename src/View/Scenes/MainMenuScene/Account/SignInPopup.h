/*
 * Declares the sign-in form and the presenter that sends its entries or leads on to the
 * forgotten-password popup.
 */
#pragma once

#include "View/Scenes/MainMenuScene/Account/AccountPopupPresenter.h"
#include "View/Scenes/MainMenuScene/Account/AccountPopupScreen.h"

/// Signs the device in to an existing account.
class SignInView : public AccountPopupView {
public:
    void Initialize() override;

    MainMenuInputView* emailInput = nullptr;
    MainMenuInputView* passwordInput = nullptr;
    MainMenuButton* signInButton = nullptr;
    // Sits on a text label, not on a MainMenuButton, so its taps go through OnLinkTapped.
    BasicButton* forgotPasswordButton = nullptr;
};

using SignInScreen = AccountPopupScreen<SignInView>;

class SignInPresenter : public AccountPopupPresenter {
public:
    using AccountPopupPresenter::AccountPopupPresenter;

    void BindToScreen(SignInScreen* screen);

private:
    void SignInTapped(const SignInView& form);
};
