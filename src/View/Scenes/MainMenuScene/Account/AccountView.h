#pragma once

#include "Texts/Texts.h"
#include "View/Scenes/MainMenuScene/Controls/MainMenuButton.h"
#include "View/Scenes/MainMenuScene/Controls/MainMenuInputView.h"

/// The card of the Account sub-tab, with the user's name at its top. What follows depends on the kind of account.
class AccountView : public UIView {
public:
    static constexpr Vec2 defaultSize{620, 297};

    void Initialize() override;

    TextInput& usernameInput() const { return *usernameInputView->inputText->inputField; }

protected:
    static constexpr float lineHeight = 24;
    static constexpr float buttonHeight = 48;
    /// From the bottom corners to the buttons in them.
    static constexpr Vec2 buttonInset{40, 55};

    Label* CreateLine(std::string name, std::string text, float lineWidth, Color color = ThemeColor::burgundy);
    static void PlaceInBottomCorners(MainMenuButton* left, MainMenuButton* right);

    MainMenuInputView* usernameInputView = nullptr;
};

/// For a user with an e-mail account.
class SignedInView : public AccountView {
public:
    void Initialize() override;
    void SetUp(const std::string& username, std::string email);

    MainMenuButton* logOutButton = nullptr;
    MainMenuButton* changePasswordButton = nullptr;
    MainMenuButton* deleteAccountButton = nullptr;

private:
    MainMenuButton* CreateButton(const Texts::TextKey& title, MainMenuButton::ColorStyle color);

    MainMenuInputView* emailInputView_ = nullptr;
};

/// For the automatic account of the device.
class SignedOutView : public AccountView {
public:
    void Initialize() override;
    void SetUp(const std::string& assignedUsername) { usernameInput().SetText(assignedUsername); }
    void UpdateErrorMessageText(std::string text) { errorMessageText_->text = std::move(text); }

    MainMenuButton* createAccountButton = nullptr;
    MainMenuButton* signInButton = nullptr;

private:
    MainMenuButton* CreateButton(const Texts::TextKey& title);

    Label* errorMessageText_ = nullptr;
};
