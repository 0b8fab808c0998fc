#include "View/Scenes/MainMenuScene/Account/AccountPopupPresenter.h"

#include "KorvelUtilities/BGEngine/Controllers/Server/User/UserAuthenticator.h"
#include "KorvelUtilities/UIKit/UIUtilities/EmailValidator.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"

namespace Keys = Texts::UI::Profile;

void AccountPopupPresenter::Bind(UIScreen* screen, AccountPopupView* form, ExitInteraction exitInteraction) {
    screen_ = screen;
    panel_ = form;
    exitInteraction_ = exitInteraction;
    form->closeTapped().MergeWith(screen->backKeyTapped()).Subscribe(screen, [this] { Exit(); });
}

void AccountPopupPresenter::OnLinkTapped(const Observable<Unit>& taps, std::function<void()> action) {
    constexpr double secondsBetweenTaps = 0.2;
    taps.ThrottleFirst(secondsBetweenTaps).Subscribe(screen_, std::move(action));
}

void AccountPopupPresenter::OnButtonTapped(const MainMenuButton* button, std::function<void()> action) {
    OnLinkTapped(button->tapped().Do([this] { panel_->UpdateErrorMessageText({}); }), std::move(action));
}

bool AccountPopupPresenter::Require(bool isMet, const Texts::TextKey& complaint) {
    if (!isMet) {
        panel_->UpdateErrorMessageText(Texts::Value(complaint));
    }
    return isMet;
}

void AccountPopupPresenter::SendCode(const std::string& email, const Request& request) {
    if (Require(!email.empty(), Keys::emailRequired) &&
        Require(EmailValidator::ValidateEmail(email), Keys::wrongEmailFormat)) {
        request.Subscribe(screen_, [this](RequestResultType result) {
            panel_->UpdateErrorMessageText(
                Texts::Value(result == RequestResultType::Success ? Keys::codeSent : Keys::emailDoesntExist));
        });
    }
}

void AccountPopupPresenter::Submit(const Request& request, const Texts::TextKey& failure) {
    request.Subscribe(screen_, [this, failure](RequestResultType result) {
        if (Require(result == RequestResultType::Success, failure)) {
            panel_->UpdateErrorMessageText({});
            Exit();
        }
    });
}
