/*
 * Creates both account cards up front and switches between them, filling a card before it is
 * shown. Initialize has to run first, and one of the two SetUp methods then decides which card is
 * active.
 */
#include "View/Scenes/MainMenuScene/Account/AccountContentView.h"

void AccountContentView::Initialize() {
    UIView::Initialize();
    signedOutView = UIObject::Create<SignedOutView>(this, {}, AccountView::defaultSize);
    signedInView = UIObject::Create<SignedInView>(this, {}, AccountView::defaultSize);
}

void AccountContentView::SetUpAsSignedIn(const std::string& username, std::string email) {
    signedInView->SetUp(username, std::move(email));
    signedOutView->SetActive(false);
    signedInView->SetActive(true);
}

void AccountContentView::SetUpAsSignedOut(const std::string& assignedUsername) {
    signedOutView->SetUp(assignedUsername);
    signedOutView->SetActive(true);
    signedInView->SetActive(false);
}
