#pragma once

#include "View/Scenes/MainMenuScene/Account/AccountPopupPresenter.h"
#include "View/Scenes/MainMenuScene/Account/AccountPopupScreen.h"

/// Takes an address and the code mailed to it. The new password then comes by mail too.
class ForgotPasswordView : public AccountPopupView {
public:
    void Initialize() override;

    MainMenuInputView* emailInput = nullptr;
    MainMenuButton* sendCodeButton = nullptr;
    MainMenuInputView* verificationCodeInput = nullptr;
    MainMenuButton* resetPasswordButton = nullptr;
};

using ForgotPasswordScreen = AccountPopupScreen<ForgotPasswordView>;

class ForgotPasswordPresenter : public AccountPopupPresenter {
public:
    using AccountPopupPresenter::AccountPopupPresenter;

    void BindToScreen(ForgotPasswordScreen* screen);

private:
    void ResetPasswordTapped(const ForgotPasswordView& form);
};
