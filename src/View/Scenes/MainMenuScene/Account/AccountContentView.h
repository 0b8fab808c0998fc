#pragma once

#include "View/Scenes/MainMenuScene/Account/AccountView.h"

/// The Account sub-tab, which shows one of its two cards.
class AccountContentView : public UIView {
public:
    void Initialize() override;
    void SetUpAsSignedIn(const std::string& username, std::string email);
    void SetUpAsSignedOut(const std::string& assignedUsername);

    SignedOutView* signedOutView = nullptr;
    SignedInView* signedInView = nullptr;
};
