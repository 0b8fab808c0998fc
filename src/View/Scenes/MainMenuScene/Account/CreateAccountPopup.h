/*
 * Declares the registration form and the presenter that has a code mailed and then sends the
 * entries with it.
 */
#pragma once

#include "View/Scenes/MainMenuScene/Account/AccountPopupPresenter.h"
#include "View/Scenes/MainMenuScene/Account/AccountPopupScreen.h"

/// Registers the device's user under an address, which a mailed code proves.
class CreateAccountView : public AccountPopupView {
public:
    void Initialize() override;

    // Null until Initialize creates the controls.
    MainMenuInputView* emailInput = nullptr;
    MainMenuInputView* passwordInput = nullptr;
    MainMenuInputView* repeatPasswordInput = nullptr;
    MainMenuButton* sendCodeButton = nullptr;
    MainMenuInputView* verificationCodeInput = nullptr;
    MainMenuButton* createAccountButton = nullptr;
};

using CreateAccountScreen = AccountPopupScreen<CreateAccountView>;

class CreateAccountPresenter : public AccountPopupPresenter {
public:
    using AccountPopupPresenter::AccountPopupPresenter;

    // Call once the screen has built its form, since the handlers keep a pointer to it.
    void BindToScreen(CreateAccountScreen* screen);

private:
    void CreateAccountTapped(const CreateAccountView& form);
};
