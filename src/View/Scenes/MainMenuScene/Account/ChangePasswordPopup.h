/*
 * Declares the form for changing a password and the presenter that checks its entries and sends
 * them.
 */
#pragma once

#include "View/Scenes/MainMenuScene/Account/AccountPopupPresenter.h"
#include "View/Scenes/MainMenuScene/Account/AccountPopupScreen.h"

/// Takes the old password, and the new one twice.
class ChangePasswordView : public AccountPopupView {
public:
    void Initialize() override;

    // Null until Initialize creates the rows, so bind only after that.
    MainMenuInputView* oldPasswordInput = nullptr;
    MainMenuInputView* newPasswordInput = nullptr;
    MainMenuInputView* repeatPasswordInput = nullptr;
    MainMenuButton* changePasswordButton = nullptr;
};

using ChangePasswordScreen = AccountPopupScreen<ChangePasswordView>;

class ChangePasswordPresenter : public AccountPopupPresenter {
public:
    using AccountPopupPresenter::AccountPopupPresenter;

    // `screen` must have assembled its form, whose pointer the tap handler keeps.
    void BindToScreen(ChangePasswordScreen* screen);

private:
    void ChangePasswordTapped(const ChangePasswordView& form);
};
