/*
 * Gives account popups their common behaviour: closing, tap handling, input checks, and requests
 * with their answers. Bind has to come first, because the other methods use the screen and form it
 * stores. SendCode and Submit differ in what they show, but both go through Answer, which looks
 * the form up again when the result arrives and closes the screen if told to.
 */
#include "View/Scenes/MainMenuScene/Account/AccountPopupPresenter.h"

#include "KorvelUtilities/BGEngine/Controllers/Server/User/UserAuthenticator.h"
#include "KorvelUtilities/UIKit/UIUtilities/EmailValidator.h"
#include "View/Scenes/MainMenuScene/Director/MainMenuSceneDirector.h"
#include "View/Scenes/MainMenuScene/MainMenuPopupScreen.h"

namespace Keys = Texts::UI::Profile;

void AccountPopupPresenter::Bind(UIScreen* screen, AccountPopupView* form, ExitInteraction exitInteraction) {
    screen_ = screen;
    panel_ = form;
    exitInteraction_ = exitInteraction;
    // The close button and the back key share one way out.
    form->closeTapped().MergeWith(screen->backKeyTapped()).Subscribe(screen, [this] { Exit(); });
}

void AccountPopupPresenter::OnLinkTapped(const Observable<Unit>& taps, std::function<void()> action) {
    constexpr double secondsBetweenTaps = 0.2;
    // After a tap gets through, others are ignored for 0.2 seconds, so a quick double tap runs the
    // action once.
    taps.ThrottleFirst(secondsBetweenTaps).Subscribe(screen_, std::move(action));
}

void AccountPopupPresenter::OnButtonTapped(const MainMenuButton* button, std::function<void()> action) {
    // The old message is cleared before the action runs, so a complaint made by the action stays
    // visible.
    OnLinkTapped(button->tapped().Do([this] { panel_->UpdateErrorMessageText({}); }), std::move(action));
}

// Hands the condition back so that checks can be chained with &&, where the first to fail sets the
// message.
bool AccountPopupPresenter::Require(bool isMet, const Texts::TextKey& complaint) {
    if (!isMet) {
        panel_->UpdateErrorMessageText(Texts::Value(complaint));
    }
    return isMet;
}

void AccountPopupPresenter::SendCode(const std::string& email, const Request& request) {
    if (Require(!email.empty(), Keys::emailRequired) &&
        Require(EmailValidator::ValidateEmail(email), Keys::wrongEmailFormat)) {
        Answer(request, [](AccountPopupView& form, bool succeeded) {
            form.UpdateErrorMessageText(Texts::Value(succeeded ? Keys::codeSent : Keys::emailDoesntExist));
            // Keeps the popup open after success too, unlike Submit.
            return false;
        });
    }
}

void AccountPopupPresenter::Submit(const Request& request, const Texts::TextKey& failure) {
    Answer(request, [failure](AccountPopupView& form, bool succeeded) {
        form.UpdateErrorMessageText(succeeded ? std::string() : Texts::Value(failure));
        return succeeded;
    });
}

void AccountPopupPresenter::Answer(const Request& request, std::function<bool(AccountPopupView&, bool)> show) {
    // The form may have been built anew by then, in a new layout: the answer goes to the one shown.
    request.Subscribe(
        director_, [form = director_.LastingOf(screen_), show = std::move(show)](RequestResultType result) {
            auto* screen = dynamic_cast<MainMenuPopupScreen*>(form->get());
            // One that the player closed takes no more answers.
            auto* panel =
                screen && !screen->lifetime().isDisposed() ? dynamic_cast<AccountPopupView*>(screen->content) : nullptr;
            // With no form left, the answer is dropped and show is not called.
            if (panel && show(*panel, result == RequestResultType::Success)) {
                screen->Close();
            }
        });
}
